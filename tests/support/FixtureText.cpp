// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureText.h"

#include "platform/Utf8.h"
#include "platform/Windows1251.h"

#include <stdexcept>

namespace testing_support {

// Turns readable UTF-8 into the game's Windows-1251 bytes and back into printable text, though not
// as exact inverses: show gives '.' both for a 0 byte and for a real dot.
std::string cp(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        const int byte = platform::unicodeToCp1251(platform::takeUtf8Character(utf8));
        if (byte < 0)
            throw std::invalid_argument("fixture text outside Windows-1251");
        out += static_cast<char>(byte);
    }
    return out;
}

std::string show(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Unsigned, so that b >> 4 stays a valid index for high bytes.
        const auto b = static_cast<unsigned char>(c);
        const char16_t code = platform::cp1251ToUnicode(b);
        if (b == 0) {
            out += '.';
        } else if (b < 0x80) {
            out += c;
        } else if ((code >= u'А' && code <= u'я') || code == u'Ё' || code == u'ё') {
            // Two-byte UTF-8: А is U+0410, so the bytes are 0xD0 and 0x90.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += "\\x";
            out += digits[b >> 4];
            out += digits[b & 0xF];
        }
    }
    return out;
}

} // namespace testing_support
