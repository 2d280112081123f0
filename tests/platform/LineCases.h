// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The line rules of the game's text files as one table of bytes and the lines read from them.
// The splitter's test feeds each case whole and cut at every edge; the file's test reads the
// cases with the game's rules from real files.
#include "platform/LineSplitter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace linecases {

struct LineCase
{
    const char *what;
    std::string content; // "^" stands for a Ctrl-Z
    std::vector<std::string> lines;
    platform::LineRules rules = {};
};

inline const std::vector<LineCase> &lineCases()
{
    using namespace std::string_literals;
    static const std::vector<LineCase> cases = [] {
        constexpr platform::LineRules bound2 { true, 2 };
        std::vector<LineCase> made = {
            { "LF", "КОТ\nПЁС\n", { "КОТ", "ПЁС" } },
            { "CR LF", "A\r\nB\r\n", { "A", "B" } },
            { "mixed", "A\r\nB\nC", { "A", "B", "C" } },
            { "last line without end", "A\nB", { "A", "B" } },
            { "last line without end after CR LF", "A\r\nB", { "A", "B" } },
            { "last line ends at LF", "A\nB\n", { "A", "B" } },
            { "lone CR", "A\rB\r\n", { "A", "B" } },
            { "LF CR is two ends", "A\n\rB", { "A", "", "B" } },
            { "CR, then CR LF", "A\r\r\nB", { "A", "", "B" } },
            { "every end in one file", "A\r\nB\nC\rD", { "A", "B", "C", "D" } },
            { "CR as the last byte", "A\r", { "A" } },
            { "empty line inside", "A\n\nB\n", { "A", "", "B" } },
            { "only CR LF", "\r\n", { "" } },
            { "only LF LF", "\n\n", { "", "" } },
            { "empty file", "", {} },
            { "Ctrl-Z at a line start ends the file", "A\n^B\nC\n", { "A" } },
            { "Ctrl-Z alone on a line", "A\n^\nB", { "A" } },
            { "Ctrl-Z after the last line end", "A\r\n^", { "A" } },
            { "Ctrl-Z as first byte", "^A\n", {} },
            { "Ctrl-Z as the only byte", "^", {} },
            { "two Ctrl-Z at the start", "^^\n", {} },
            { "Ctrl-Z inside a line cuts it", "AB^CD\nE\n", { "AB", "E" } },
            { "Ctrl-Z inside, no last end", "AB^CD\nE", { "AB", "E" } },
            { "Ctrl-Z inside, then a lone CR", "AB^\rE", { "AB", "E" } },
            { "Ctrl-Z inside, then CR LF", "A^^B\r\nC", { "A", "C" } },
            { "NUL and high bytes are text", "A\0B\n\xFF\n"s, { "A\0B"s, "\xFF" } },
            // The bound: the rest of a longer line is passed over, Ctrl-Z and all.
            { "line over the bound", "ABCD\nE", { "AB", "E" }, bound2 },
            { "line at the bound", "AB\r\nC", { "AB", "C" }, bound2 },
            { "Ctrl-Z past the bound", "ABC^D\r\nE", { "AB", "E" }, bound2 },
            { "Ctrl-Z start after a long line", "ABC^D\r\n^E", { "AB" }, bound2 },
            { "Ctrl-Z before the bound", "A^BC\nD", { "A", "D" }, bound2 },
            { "CR LF after the bound", "ABCD\r\nE\r", { "AB", "E" }, bound2 },
            { "a bound of nothing", "AB\nC", { "", "" }, { true, 0 } },
            // Line ends only, for tools that rewrite every byte.
            { "Ctrl-Z is text", "A^\r\n^B\n", { "A^", "^B" }, platform::kLineEndsOnly },
            { "a long line is kept whole", std::string(3000, 'A') + "\r",
                { std::string(3000, 'A') }, platform::kLineEndsOnly },
        };
        for (LineCase &c : made) {
            std::replace(c.content.begin(), c.content.end(), '^', '\x1A');
            for (std::string &line : c.lines)
                std::replace(line.begin(), line.end(), '^', '\x1A');
        }
        return made;
    }();
    return cases;
}

} // namespace linecases
