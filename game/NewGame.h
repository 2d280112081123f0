// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Context.h"

namespace game {

// New game: resets the state from the menu's marks, picks the first word, draws the gallows.
void newGame(Context ctx);

} // namespace game
