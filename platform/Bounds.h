// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// How far the game reads each kind of file and how much of it it keeps, whatever the file holds:
// a word file or a score file of gigabytes, of one endless line or a sparse hole, costs bounded
// memory and little time. Each bound is used where it is named; this is where they are set.
namespace platform {

// Word files (and every file read line by line through TextFile).
//
// A line keeps at most this many bytes of its text; the rest of a longer line is passed over, its
// end still found, so the next line is the next one in the file. A word of a MiB is far past any
// real word and still fits the label, which converts only what reaches across the screens.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;
// Read this much at a time; a hole of a sparse file is passed over without being read.
inline constexpr std::size_t kTextReadBuffer = 16 * 1024;
// The pick reads no further than the line it drew: at most facts::kPickableLines lines.
// The word checker holds a whole list and its fixed form in memory, so it checks lists up to this
// size, far more than any word list holds (the game draws from its first lines only), and stays
// within a few hundred megabytes; a larger file is refused, not read to its end.
inline constexpr std::size_t kCheckedWordListBytes = std::size_t { 64 } * 1024 * 1024;

// Score files (the score list).
//
// Read in chunks of this size and split as they come: only the items are kept, never the whole
// file, and reading stops at the first NUL. 256 KB: a file of megabytes in few reads, the chunk
// still within the cache.
inline constexpr std::size_t kScoreReadChunk = 256 * 1024;
// An item keeps at most this many bytes (characters) of its line. The list is 545 pixels wide and
// does not scroll sideways; the narrowest character its font draws (bold italic, 13 pixels high)
// advances 4 pixels, so at most about 140 characters of a line can ever show. 512 leaves room for
// a narrower stand-in font and for characters that draw nothing (a soft hyphen) among them, and
// keeps the shaping of a row small whatever the file holds.
inline constexpr std::size_t kScoreItemBytes = 512;

} // namespace platform
