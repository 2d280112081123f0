// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Windows-1251, the encoding of every word and score file, against Unicode. The window converts
// through these at its edge; the word-file checker converts players' UTF-8 lists with them.
namespace platform {

char16_t cp1251ToUnicode(std::uint8_t byte);

// The byte for a character, or -1 when Windows-1251 has none.
int unicodeToCp1251(char32_t character);

// What stands in the game's text for a character that Windows-1251 has no byte for.
inline constexpr char kUnmappable = '?';

// The control codes (0x00-0x1F, 0x7F) are the same in Unicode and Windows-1251: they need no
// conversion, and they are no typed text.
constexpr bool isControlCode(char32_t character)
{
    return character < 0x20 || character == 0x7F;
}

} // namespace platform
