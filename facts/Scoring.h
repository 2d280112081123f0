// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameType.h"

#include <cstddef>
#include <cstdint>

// How a game is lost and scored: the rules end it at these counts of misses, and the screen
// reader tells the player how many are left.
namespace facts {

inline constexpr std::uint8_t kSingleLossCount = 6; // kSingleGame, misses of the one word
inline constexpr std::uint8_t kUntilLossCount = 10; // kUntilLossGame, misses over the whole run

// The count of misses that loses a game of this type: kSingleGame's, or for any other type the
// until-loss game's.
constexpr std::uint8_t lossCount(int gameType)
{
    return gameType == kSingleGame ? kSingleLossCount : kUntilLossCount;
}

// The single game's win bonus is kBonusPerLetterShort for each letter the word is shorter than
// kLongestWord and kBonusPerMissLeft for each miss it stayed below kSingleLossCount: a longer
// word lowers the score.
inline constexpr std::size_t kLongestWord = 30;
inline constexpr std::uint8_t kBonusPerLetterShort = 5;
inline constexpr std::uint8_t kBonusPerMissLeft = 10;

} // namespace facts
