// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace launcher {

// Tells the player why the game cannot start: always on stderr, and in a message box when a
// display is there to show one (a start from the desktop's menu has no terminal to read).
void reportFailure(const std::string &message, int argc, char **argv);

} // namespace launcher
