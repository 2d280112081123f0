// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace launcher {

// Whether the environment variable `name` is set to something: an empty one counts as unset.
bool isSet(const char *name);

// Chooses how the game reaches the screen. Its fixed position and its empty title bar need
// X11, so with DISPLAY set it asks Qt for X11 first (XWayland in a Wayland session) and
// Wayland second, which still starts it where XWayland fails; with only WAYLAND_DISPLAY set it
// asks for Wayland alone. A QT_QPA_PLATFORM the player sets is kept as it is. Returns the
// reason, one line, when there is no display to show the window on at all.
std::optional<std::string> chooseWindowSystem();

} // namespace launcher
