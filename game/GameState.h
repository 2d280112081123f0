// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facts/GameFiles.h"
#include "facts/GameType.h"
#include "facts/Scoring.h"
#include "scores/Scores.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One slot per wrong letter that one word can take: no game runs on past the until-loss game's
// count of misses.
inline constexpr std::size_t kWrongLetterSlots = facts::kUntilLossCount;

// Everything the game remembers between two events. Text is Windows-1251 bytes; the 8-bit
// counters wrap modulo 256 on purpose, the scores depend on it.
struct GameState
{
    std::uint8_t NextWrongSlot = 0; // 1-based; 1 to kWrongLetterSlots + 1 in a game
    std::array<std::uint8_t, kWrongLetterSlots> WrongLetters {}; // 0 marks an empty slot
    std::string Pattern;
    std::string HiddenWord;
    std::uint8_t GameType = 0; // a facts::GameType, kSingleGame or kUntilLossGame
    bool InGame = false;
    std::uint8_t Score = 0;
    std::uint8_t Misses = 0;
    std::uint8_t CategoryCount = 0;
    std::array<bool, facts::kCategories> CategoryOn {}; // category k at index k - 1
    // The until-loss word just completed while its next word could not be picked yet: the pick
    // has emptied the word, and the key that retries it still names this one.
    std::optional<std::string> CompletedWord;
    // The lines of finished games, won or lost, that could not be written yet, each composed
    // once at its game's end. The next write of a line, a key after the end, a new game and the
    // closing of the window try them again, oldest first.
    scores::KeptLines KeptLines;
};

// The values the program starts with, before the window exists.
void startUp(GameState &state);
// Releases the text the state holds, after the event loop has ended.
void shutDown(GameState &state);

} // namespace game
