// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

#include <cstddef>

namespace platform {

char32_t takeUtf8Character(std::string_view &s)
{
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byteAt(0);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // Leads 0x80 to 0xC1 and 0xF5 upwards match no branch, so `length` stays 0 and marks them
    // malformed.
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
        // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 =
        // 0x416.
        c = (c << 6) | (byteAt(i) & 0x3F);
    }
    ok = ok && c >= smallest && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
    if (!ok) {
        // Dropping only the lead lets decoding resume at the next byte: D0 41 gives
        // kMalformedUtf8, then 'A'.
        s.remove_prefix(1);
        return kMalformedUtf8;
    }
    s.remove_prefix(length);
    return c;
}

} // namespace platform
