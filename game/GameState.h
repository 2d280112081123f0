// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Everything the game remembers between two events. Text is Windows-1251 bytes; the 8-bit
// counters wrap modulo 256 on purpose, the scores depend on it.
struct GameState
{
    std::uint8_t NextWrongSlot = 0; // 1-based; 1 to 11 once a game has started
    std::array<std::uint8_t, 10> WrongLetters {}; // 0 marks an empty slot
    std::string Pattern;
    std::string HiddenWord;
    std::uint8_t GameType = 0; // 1 single game, 2 until loss
    bool InGame = false;
    std::uint8_t Score = 0;
    std::uint8_t Misses = 0;
    std::uint8_t CategoryCount = 0;
    std::array<bool, 6> CategoryOn {}; // categories 1 to 6 at indices 0 to 5
    // The line of a won single game that could not be written yet, composed once at the win:
    // the game is over, and every later key tries the line again until it is written.
    std::optional<std::string> UnwrittenWinLine;
};

// The values the program starts with, before the window exists.
void startUp(GameState &state);
// Releases the text the state holds, after the event loop has ended.
void shutDown(GameState &state);

} // namespace game
