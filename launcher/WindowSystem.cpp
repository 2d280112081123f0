// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include "platform/OwnedFd.h"
#include "platform/Translation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

namespace launcher {

namespace {

// 0 when something accepts a connection at the Unix socket `path` (a leading NUL: in the
// abstract namespace), otherwise the errno of the attempt.
int connectTo(std::string_view path)
{
    const platform::OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return errno;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
    return ::connect(fd.get(), reinterpret_cast<const sockaddr *>(&address), length) == 0 ? 0
                                                                                          : errno;
}

} // namespace

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

bool localDisplayAnswers(const char *display)
{
    std::string_view rest(display);
    if (rest.substr(0, 5) == "unix:")
        rest.remove_prefix(4);
    if (rest.empty() || rest[0] != ':')
        return true;
    rest.remove_prefix(1);
    const std::string_view number = rest.substr(0, rest.find('.'));
    if (number.empty() || number.size() > 9
        || number.find_first_not_of("0123456789") != std::string_view::npos)
        return true;
    const std::string socket = "/tmp/.X11-unix/X" + std::string(number);
    // Only "nobody there" counts as no server; anything else (a full backlog, a refused
    // permission) is left to the toolkit to report.
    for (const std::string &path : { '\0' + socket, socket }) {
        const int err = connectTo(path);
        if (err != ENOENT && err != ECONNREFUSED)
            return true;
    }
    return false;
}

std::optional<std::string> chooseWindowSystem()
{
    // The player's own choice may need no display (offscreen, vnc, linuxfb ...); if it fails,
    // the game says why.
    if (isSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        return std::string(platform::tr("no display to open the game's window on (neither "
                                        "DISPLAY nor WAYLAND_DISPLAY is set): start the game "
                                        "in a graphical session"));
    if (x11 && !wayland && !localDisplayAnswers(std::getenv("DISPLAY")))
        return platform::fill(platform::tr("no X server answers at the display '%s' (DISPLAY): "
                                           "start the game in a graphical session"),
            { std::getenv("DISPLAY") });
    // Without DISPLAY there is no XWayland to reach, and trying X11 first would only print
    // the X11 plugin's failure on the player's terminal.
    ::setenv("QT_QPA_PLATFORM", x11 ? "xcb;wayland" : "wayland", 1);
    return std::nullopt;
}

} // namespace launcher
