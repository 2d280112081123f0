// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameWindow.h"

#include <cstdint>

namespace game {

// The gallows: base, post, beam and rope, ending at (50,20) where the head hangs.
void drawGallows(GameWindow &window);

// The figure element for the count of misses just reached: head, body, legs, arms, eyes,
// nose, mouth. From the eleventh miss on nothing is drawn.
void drawFigureElement(GameWindow &window, std::uint8_t misses);

} // namespace game
