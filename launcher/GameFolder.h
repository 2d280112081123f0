// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OwnedFd.h"

#include <stdexcept>
#include <string>

namespace launcher {

// A start-up step that failed. The message is for the player: it names the path and the
// system's reason.
class LaunchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The player's game folder, $XDG_DATA_HOME/viselitsa. An unset, empty or relative
// XDG_DATA_HOME counts as unset and means $HOME/.local/share; a missing or relative HOME is
// replaced by the account's home directory.
std::string gameFolderPath(const char *xdgDataHome, const char *home);

// Makes sure `folder` exists (missing folders are created with mode 0700) and holds every game
// file: a file that is missing is copied from `dataDir`, one that is there, whatever it holds,
// is left alone. Returns the folder, open; throws LaunchError.
platform::OwnedFd prepareGameFolder(const std::string &folder, const std::string &dataDir);

} // namespace launcher
