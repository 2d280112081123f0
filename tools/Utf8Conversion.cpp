// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8Conversion.h"

#include "platform/Utf8.h"
#include "platform/Windows1251.h"

#include <optional>
#include <utility>

namespace wordtools {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

std::optional<char> toCp1251(char32_t c)
{
    const int byte = platform::unicodeToCp1251(c);
    if (byte < 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

Conversion utf8ToCp1251(std::string_view utf8)
{
    Conversion out;
    out.bytes.reserve(utf8.size());
    std::size_t line = 1, column = 0;
    bool afterCr = false;
    bool first = true;
    while (!utf8.empty()) {
        char32_t c = platform::takeUtf8Character(utf8);
        if (std::exchange(first, false) && c == kByteOrderMark)
            continue;
        if (c == '\n' && afterCr) {
            out.bytes += '\n';
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (c == '\r' || c == '\n') {
            out.bytes += static_cast<char>(c);
            ++line;
            column = 0;
            continue;
        }
        ++column;
        std::optional<char> byte = toCp1251(c);
        if (!byte)
            out.unmapped.push_back({ line, column, c });
        out.bytes += byte.value_or(platform::kUnmappable);
    }
    return out;
}

} // namespace wordtools
