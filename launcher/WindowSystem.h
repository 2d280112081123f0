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
// reason, one line, when there is no display to show the window on at all: none is set, or
// only a local X display is and no server answers there (one left behind by a closed
// session), where the toolkit would abort with a page about reinstalling the game.
std::optional<std::string> chooseWindowSystem();

// Whether an X server takes connections at the local display `display` (":N", ":N.S",
// "unix:N"), through its socket in the abstract namespace or in /tmp/.X11-unix. A display of
// another form (a host, a path) counts as answering: the toolkit reaches it or says why.
bool localDisplayAnswers(const char *display);

} // namespace launcher
