// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace wordtools {

// The word files' lines through the game's own splitter (platform/LineSplitter.h).

// The lines of a buffer with every byte kept: LF, CR LF and a lone CR each end a line; a line
// end after the last line adds no further line. Nothing else is special here, so a Ctrl-Z stays
// inside its line.
std::vector<std::string_view> splitLines(std::string_view bytes);

// One line of a word file as the game reads it.
struct WordLine
{
    std::string_view word; // the text up to a Ctrl-Z inside the line, if any
    bool cutByCtrlZ = false; // a Ctrl-Z inside the line dropped the rest of it
};

// A word file as the game reads it: a Ctrl-Z at the start of a line ends the file there.
struct WordLines
{
    std::vector<WordLine> lines;
    std::size_t unreadLines = 0; // lines from a Ctrl-Z at a line start to the end
};

WordLines readWordLines(std::string_view bytes);

} // namespace wordtools
