// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facts/GameFileNames.h"
#include "facts/GameType.h"

#include <cstddef>

// The files the game plays with, all in its working folder.
namespace facts {

inline constexpr int kCategories = 6; // one word list each
inline constexpr int kScoreFiles = 2; // one for each game type

// kGameFiles (facts/GameFileNames.h, made from the list in facts/CMakeLists.txt): the six word
// lists, category 1 to 6, then the score files of the single game (game type 1) and of the
// until-loss game (game type 2).
inline constexpr std::size_t kGameFileCount = sizeof kGameFiles / sizeof *kGameFiles;
static_assert(kGameFileCount == kCategories + kScoreFiles);

// The word file of a category, 1 to 6.
constexpr const char *wordFileName(int category)
{
    return kGameFiles[category - 1];
}

// The score file of a game type: kSingleGame's, or for any other type the until-loss game's.
constexpr const char *scoreFileName(int gameType)
{
    return kGameFiles[gameType == kSingleGame ? kCategories : kCategories + 1];
}

// The one line a score file holds after a reset (its line end is CR LF, as every result's).
constexpr const char *resetLine(int gameType)
{
    return gameType == kSingleGame ? "Velmorin 40" : "Velmorin 4";
}

} // namespace facts
