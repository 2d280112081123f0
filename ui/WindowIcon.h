// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace ui {

// The game's icon, 64 x 64, for its windows: the image of the installed icon of that size,
// whose pixels were taken from it when the game was built.
QIcon windowIcon();

} // namespace ui
