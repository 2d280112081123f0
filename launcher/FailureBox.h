// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace launcher {

// Tells the player why the game cannot start: always on stderr, and in a message box when a
// display is there to show one (a start from the desktop's menu has no terminal to read). The
// box is the program `failureBox` (empty: none), which takes the launcher's place, so the
// toolkit is loaded only when there is a failure to show; it ends with status 1 once closed.
// Returns when there is no box to show.
void reportFailure(const std::string &message, const std::string &failureBox);

} // namespace launcher
