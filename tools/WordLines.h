// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LineSplitter.h"

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace wordtools {

// The word files' lines through the game's own splitter (platform/LineSplitter.h).

// Hands the text of each line of a whole buffer to `take(text, cutByCtrlZ)`, in order, without
// gathering them: a file of millions of lines costs no more memory than its bytes. Returns the
// bytes no line holds: from a Ctrl-Z that ends the file to the buffer's end (with the rules'
// Ctrl-Z on), else nothing. Each text is a view of `bytes` at its line's place.
template<class Take>
std::string_view forEachLine(std::string_view bytes, platform::LineRules rules, Take take)
{
    platform::LineSplitter splitter(rules);
    for (;;) {
        switch (splitter.startLine(bytes)) {
        case platform::LineStart::Line:
            break;
        case platform::LineStart::FileEnd:
            return bytes;
        case platform::LineStart::NeedMore:
            return {};
        }
        // The whole buffer is there, so one step takes the whole line.
        const platform::LineStep step = splitter.takeLine(bytes);
        if (!step.ended)
            splitter.endInput();
        take(step.text, splitter.cutByCtrlZ());
    }
}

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
    std::vector<WordLine> lines; // the first ones, as many as asked for
    std::size_t count = 0; // the lines the game reads, kept or not
    std::size_t unreadLines = 0; // lines from a Ctrl-Z at a line start to the end
};

// Keeps the first `keep` lines and counts the others.
WordLines readWordLines(
    std::string_view bytes, std::size_t keep = std::numeric_limits<std::size_t>::max());

} // namespace wordtools
