// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wordtools {

enum class Problem {
    LooksLikeUtf8, // the whole file: UTF-8 text where Windows-1251 is expected
    NoLines, // the whole file: nothing to pick, the game gets an empty word
    NotALetter, // a byte that no key press can reveal
    CtrlZInLine, // the word ends before it
    EmptyWord, // empty or only spaces: nothing to guess
    Spacing, // a leading, trailing or doubled space
    TooLong, // over 30 characters: winning it lowers the score
    Duplicate, // the same word as an earlier line
    CtrlZAtStart, // the game stops reading here
    NeverPicked, // lines past the 254th
};

struct Finding
{
    std::size_t line = 0; // 1-based; 0 for the whole file
    Problem problem = Problem::NoLines;
    // NotALetter: the first such column (1-based) and its byte, and `count` such bytes in all.
    // TooLong: `count` is the length. Duplicate: `count` is the earlier line.
    // CtrlZAtStart: `count` lines are never read. NeverPicked: `count` is the last line.
    std::size_t column = 0;
    unsigned char byte = 0;
    std::size_t count = 0;
};

// Whole buffer valid UTF-8 with at least one multi-byte sequence. A clean Windows-1251 word
// file never is: its letters 0xC0..0xDF are never followed by the bytes 0x80..0xBF.
bool looksLikeUtf8(std::string_view bytes);

// Everything in a word file that the game would handle badly, in line order. Lines past the
// 254th are only counted, since the game never picks them. A file that looks like UTF-8 gets
// that one finding alone: every Cyrillic letter of it would be reported otherwise.
std::vector<Finding> checkWordFile(std::string_view bytes);

// The finding as one English sentence, without the file name and line number.
std::string describe(const Finding &finding);

} // namespace wordtools
