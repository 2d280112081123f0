// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace launcher {

// The game reads no command line, so the launcher's own is small: --help and --version are
// answered on the terminal, with no window and no game folder; anything else is refused with
// a short usage message. Returns the exit status to end with (0 answered, 1 the answer could
// not be written, 2 a refused argument), or nothing when there are no arguments and the game
// is to start.
std::optional<int> answerCommandLine(int argc, char **argv);

} // namespace launcher
