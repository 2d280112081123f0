// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace launcher {

// Where the game binary, its failure box and its shipped data are, found from the launcher's
// own location so that an install can be moved (a DESTDIR, another prefix) without
// rebuilding. Run from the build tree, the launcher starts the game built beside it with the
// word lists of the source tree.
struct InstallLayout
{
    std::string game;
    std::string failureBox;
    std::string dataDir;
};

// Throws LaunchError when the launcher cannot tell where it is.
InstallLayout findInstallLayout();

} // namespace launcher
