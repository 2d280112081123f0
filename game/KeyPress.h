// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Context.h"

#include <cstdint>

namespace game {

// One character typed into the letter box, as a Windows-1251 byte. On return, 0 means the
// character is discarded; any other value is what the box takes (upper case).
void keyPress(Context ctx, std::uint8_t &key);

} // namespace game
