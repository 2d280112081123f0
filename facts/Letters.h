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

// What a pattern shows in the place of a letter not found yet.
inline constexpr char kHiddenLetter = '*';

// The lower-case letters а to я, 0xE0-0xFF, each 0x20 above its upper-case letter.
constexpr bool isLowerCaseLetter(std::uint8_t byte)
{
    return byte >= 0xE0;
}

// Ё or ё, which the game never takes for Е.
constexpr bool isYo(std::uint8_t byte)
{
    return byte == kBigYo || byte == kSmallYo;
}

// The one place where a typed byte becomes a guess: the lower-case letters 0xE0-0xFF map onto
// the upper-case 0xC0-0xDF; every other byte stays as it is.
constexpr std::uint8_t upperCase(std::uint8_t key)
{
    return isLowerCaseLetter(key) ? static_cast<std::uint8_t>(key - 0x20) : key;
}

// True for the 32 letters a guess may be, after upperCase().
constexpr bool isGuessLetter(std::uint8_t key)
{
    return key >= kFirstLetter && key <= kLastLetter;
}

// True for the bytes a word can be completed with: the guess letters, and the space, which a
// new game shows from the start.
constexpr bool isWordByte(std::uint8_t byte)
{
    return byte == ' ' || isGuessLetter(byte);
}

// A word list's byte as the game would have it written: upper case, and Е for Ё and ё.
constexpr std::uint8_t toGameLetter(std::uint8_t byte)
{
    return isYo(byte) ? kBigYe : upperCase(byte);
}

} // namespace facts
