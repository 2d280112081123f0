// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1251.h"

#include "platform/Cp1251.h"

#include <optional>
#include <utility>

namespace wordtools {

namespace {

// Turns UTF-8 into Windows-1251 in one pass, taking one decoded character at a time off the front
// of the text. Line ends are copied and drive the line and column counts. A character with no
// Windows-1251 byte becomes '?' and is recorded with its position.
constexpr char32_t kMalformed = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

// Decodes one character from the front of `s` and removes it; kMalformed (one byte removed)
// for anything that is not well-formed UTF-8: stray or missing continuation bytes, overlong
// forms, surrogates and values past U+10FFFF.
char32_t takeCharacter(std::string_view &s)
{
    // `s` must not be empty. The cast keeps bytes from 0x80 up positive where char is signed;
    // otherwise the lead ranges below would miss them.
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byteAt(0);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        s.remove_prefix(1);
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    }
    bool ok = length != 0 && s.size() >= length;
    for (std::size_t i = 1; ok && i < length; ++i) {
        ok = (byteAt(i) & 0xC0) == 0x80;
        c = (c << 6) | (byteAt(i) & 0x3F);
    }
    // `smallest` catches overlong forms: E0 80 80 gives c = 0, under 0x800. D0 90 gives (0x10 <<
    // 6) | 0x10 = 0x410 and passes.
    ok = ok && c >= smallest && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
    if (!ok) {
        s.remove_prefix(1);
        return kMalformed;
    }
    s.remove_prefix(length);
    return c;
}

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
        char32_t c = takeCharacter(utf8);
        // Only the very first character can be dropped as a mark, and it uses up no column.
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
        out.bytes += byte.value_or('?');
    }
    return out;
}

} // namespace wordtools
