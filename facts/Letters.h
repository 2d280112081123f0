// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The game's letters, as Windows-1251 bytes: the 32 upper-case letters А to Я (0xC0-0xDF) are
// what a word holds and a guess may be. Ё and ё have no place among them: a word list writes Е.
namespace facts {

inline constexpr std::uint8_t kFirstLetter = 0xC0; // А
inline constexpr std::uint8_t kLastLetter = 0xDF; // Я
inline constexpr std::uint8_t kBigYo = 0xA8; // Ё
inline constexpr std::uint8_t kSmallYo = 0xB8; // ё
inline constexpr std::uint8_t kBigYe = 0xC5; // Е

// The one place where a typed byte becomes a guess: the lower-case letters 0xE0-0xFF map onto
// the upper-case 0xC0-0xDF; every other byte stays as it is.
constexpr std::uint8_t upperCase(std::uint8_t key)
{
    return key >= 0xE0 ? static_cast<std::uint8_t>(key - 0x20) : key;
}

// True for the 32 letters a guess may be, after upperCase().
constexpr bool isGuessLetter(std::uint8_t key)
{
    return key >= kFirstLetter && key <= kLastLetter;
}

} // namespace facts
