// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordLines.h"

namespace wordtools {

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    forEachLine(bytes, platform::kLineEndsOnly,
        [&](std::string_view text, bool) { lines.push_back(text); });
    return lines;
}

WordLines readWordLines(std::string_view bytes, std::size_t keep)
{
    // The game's rules, but a line over the game's bound is reported at its full length.
    const platform::LineRules rules { true, std::numeric_limits<std::size_t>::max() };
    WordLines result;
    const std::string_view unread = forEachLine(bytes, rules, [&](std::string_view text, bool cut) {
        if (result.count++ < keep)
            result.lines.push_back({ text, cut });
    });
    forEachLine(
        unread, platform::kLineEndsOnly, [&](std::string_view, bool) { ++result.unreadLines; });
    return result;
}

} // namespace wordtools
