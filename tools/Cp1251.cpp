#include "Cp1251.h"

#include <array>
#include <optional>
#include <utility>

namespace wordtools {

namespace {

// Windows-1251 0x80..0xBF; 0x98 is unassigned (0 never matches: U+0000 is below 0x80). 0xC0..0xFF
// are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

constexpr char32_t kMalformed = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

// Decodes one character from the front of `s` and removes it; kMalformed (one byte removed)
// for anything that is not well-formed UTF-8: stray or missing continuation bytes, overlong
// forms, surrogates and values past U+10FFFF.
char32_t takeCharacter(std::string_view &s)
{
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
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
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
