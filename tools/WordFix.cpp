// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordFix.h"

#include "WordCheck.h"
#include "WordLines.h"

namespace wordtools {

namespace {

char toGameLetter(char c)
{
    auto byte = static_cast<unsigned char>(c);
    if (byte == 0xA8 || byte == 0xB8) // Ё, ё
        return static_cast<char>(0xC5); // Е
    if (byte >= 0xE0) // а..я
        return static_cast<char>(byte - 0x20);
    return c;
}

} // namespace

FixedFile fixWordFile(std::string_view bytes)
{
    FixedFile out;
    std::string cp1251;
    if (looksLikeUtf8(bytes)) {
        Conversion conversion = utf8ToCp1251(bytes);
        cp1251 = std::move(conversion.bytes);
        out.unmapped = std::move(conversion.unmapped);
        out.fromUtf8 = true;
        bytes = cp1251;
    }
    out.bytes.reserve(bytes.size() + bytes.size() / 8);
    for (std::string_view line : splitLines(bytes)) {
        for (char c : line)
            out.bytes += toGameLetter(c);
        out.bytes += "\r\n";
    }
    return out;
}

} // namespace wordtools
