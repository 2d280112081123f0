// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordLines.h"

namespace wordtools {

namespace {
constexpr char kCtrlZ = 0x1A;
}

std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(pos));
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

WordLines readWordLines(std::string_view bytes)
{
    WordLines result;
    std::vector<std::string_view> raw = splitLines(bytes);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::string_view line = raw[i];
        if (!line.empty() && line.front() == kCtrlZ) {
            result.unreadLines = raw.size() - i;
            break;
        }
        std::size_t cut = line.find(kCtrlZ);
        result.lines.push_back({ line.substr(0, cut), cut != std::string_view::npos });
    }
    return result;
}

} // namespace wordtools
