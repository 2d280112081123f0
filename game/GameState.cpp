// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameState.h"

namespace game {

void startUp(GameState &state)
{
    state.GameType = facts::kSingleGame;
    state.CategoryCount = facts::kCategories;
    state.CategoryOn.fill(true);
    state.InGame = false;
    state.Pattern.clear();
    state.HiddenWord.clear();
    state.Score = 0;
    state.Misses = 0;
    state.KeptLines.clear();
    state.CompletedWord.reset();
    // NextWrongSlot and WrongLetters keep their zero start; the first new game sets them.
}

void shutDown(GameState &state)
{
    state.HiddenWord.clear();
    state.HiddenWord.shrink_to_fit();
    state.Pattern.clear();
    state.Pattern.shrink_to_fit();
}

} // namespace game
