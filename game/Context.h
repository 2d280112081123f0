// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/Random.h"

namespace game {

// What the rules act on: the state, the window and the source of chance.
struct Context
{
    GameState &state;
    GameWindow &window;
    platform::RandomSource &random;
};

} // namespace game
