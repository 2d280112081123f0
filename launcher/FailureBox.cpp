// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureBox.h"

#include "WindowSystem.h"
#include "platform/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace launcher {

namespace {

// Without a display the toolkit would abort; the offscreen and minimal platforms would hold
// a box nobody can see and never return.
bool canShowBox()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform
        && (std::strncmp(platform, "offscreen", 9) == 0
            || std::strncmp(platform, "minimal", 7) == 0))
        return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

void reportFailure(const std::string &message, const std::string &failureBox)
{
    std::fprintf(stderr, "viselitsa: %s\n", message.c_str());
    std::fflush(stderr);
    if (failureBox.empty() || !canShowBox())
        return;
    std::string text
        = std::string(platform::tr("The game could not be started.")) + "\n\n" + message;
    char name[] = "viselitsa";
    char *argv[] = { name, text.data(), nullptr };
    ::execv(failureBox.c_str(), argv);
    // The message is on stderr already; a missing box is no second failure to report.
}

} // namespace launcher
