// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game {

// The one place where a typed byte becomes a guess. Windows-1251: the lower-case letters
// 0xE0-0xFF map onto the upper-case 0xC0-0xDF; Ё (0xA8) and ё (0xB8) are no letters of the game.
constexpr std::uint8_t upperCase(std::uint8_t key)
{
    return key >= 0xE0 ? static_cast<std::uint8_t>(key - 0x20) : key;
}

// True for the 32 letters a guess may be, after upperCase().
constexpr bool isGuessLetter(std::uint8_t key)
{
    return key >= 0xC0 && key <= 0xDF;
}

} // namespace game
