// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/GameWindow.h"
#include "platform/Random.h"

#include <cstdint>

namespace game {

// What the rules act on: the state, the window and the source of chance.
struct Context
{
    GameState &state;
    GameWindow &window;
    platform::RandomSource &random;
};

// New game: resets the state from the menu's marks, picks the first word, draws the gallows.
void newGame(Context ctx);

// Chooses a category and a line of its word file as the word; shows its pattern in L.
void PickWord(Context ctx);

// One character typed into the letter box, as a Windows-1251 byte. On return, 0 means the
// character is discarded; any other value is what the box takes (upper case).
void keyPress(Context ctx, std::uint8_t &key);

} // namespace game
