// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Context.h"

namespace game {

// Chooses a category and a line of its word file as the word; shows its pattern in L.
void PickWord(Context ctx);

} // namespace game
