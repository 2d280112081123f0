// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallLayout.h"

#include "GameFolder.h"
#include "platform/Translation.h"

#include <cerrno>

namespace launcher {

namespace {

std::string besideTheGame(const std::string &game, const char *name)
{
    // With "/opt/bin/game" this keeps "/opt/bin/". Without a slash, rfind gives npos, npos + 1
    // wraps to 0, and the bare name is returned.
    return game.substr(0, game.rfind('/') + 1) + name;
}

} // namespace

InstallLayout findInstallLayout()
{
    const std::string dir = platform::programFolder();
    // An empty folder must stop here, or the joins below would yield paths from the root.
    if (dir.empty())
        throw LaunchError(
            platform::fill(platform::tr("Cannot tell where the game is installed: %s"),
                { platform::systemReason(errno) }));
    InstallLayout layout;
    if (dir == platform::canonicalPath(VISELITSA_BUILD_DIR))
        layout = { VISELITSA_BUILD_GAME, "", VISELITSA_SOURCE_DATA_DIR };
    else
        layout = { dir + "/" VISELITSA_GAME_FROM_BINDIR, "", dir + "/" VISELITSA_DATA_FROM_BINDIR };
    // Set after the branch because it derives from whichever game path was chosen; the "" above
    // only holds its place.
    layout.failureBox = besideTheGame(layout.game, "viselitsa-failure-box");
    return layout;
}

} // namespace launcher
