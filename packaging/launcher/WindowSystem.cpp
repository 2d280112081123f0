// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <cstdlib>

namespace launcher {

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

std::optional<std::string> chooseWindowSystem()
{
    // The player's own choice may need no display (offscreen, vnc, linuxfb ...); if it fails,
    // the game says why.
    if (isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        return std::string("нет дисплея, на котором можно открыть окно игры (не заданы ни DISPLAY, "
                           "ни WAYLAND_DISPLAY): запустите игру в графическом сеансе");
    ::setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
    return std::nullopt;
}

} // namespace launcher
