// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordLines.h"

#include "platform/LineSplitter.h"

#include <limits>

namespace wordtools {

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (const platform::BufferLine &line :
        platform::splitLines(bytes, platform::kLineEndsOnly).lines)
        lines.push_back(line.text);
    return lines;
}

WordLines readWordLines(std::string_view bytes)
{
    // The game's rules, but a line over the game's bound is reported at its full length.
    const platform::LineRules rules { true, std::numeric_limits<std::size_t>::max() };
    platform::BufferLines split = platform::splitLines(bytes, rules);
    WordLines result;
    for (const platform::BufferLine &line : split.lines)
        result.lines.push_back({ line.text, line.cutByCtrlZ });
    result.unreadLines = splitLines(split.unread).size();
    return result;
}

} // namespace wordtools
