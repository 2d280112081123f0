// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include "platform/Translation.h"

#include <cstdlib>

namespace launcher {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

std::optional<std::string> chooseWindowSystem()
{
    // The player's own choice may need no display (offscreen, vnc, linuxfb ...); if it fails,
    // the game says why.
    if (isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    const bool x11 = isSet("DISPLAY");
    if (!x11 && !isSet("WAYLAND_DISPLAY"))
        return std::string(platform::tr("no display to open the game's window on (neither "
                                        "DISPLAY nor WAYLAND_DISPLAY is set): start the game "
                                        "in a graphical session"));
    // Without DISPLAY there is no XWayland to reach, and trying X11 first would only print
    // the X11 plugin's failure on the player's terminal.
    ::setenv("QT_QPA_PLATFORM", x11 ? "xcb;wayland" : "wayland", 1);
    return std::nullopt;
}

} // namespace launcher
