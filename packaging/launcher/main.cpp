// SPDX-License-Identifier: GPL-3.0-or-later
// The installed `viselitsa` command: the game keeps its word lists and score files in its
// working folder and takes no arguments, so this prepares the player's own folder and starts
// the game in it.
#include "FailureBox.h"
#include "GameFolder.h"
#include "InstallLayout.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    using namespace launcher;
    try {
        const InstallLayout layout = findInstallLayout();
        const std::string folder
            = gameFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        const int dir = prepareGameFolder(folder, layout.dataDir);
        if (::fchdir(dir) != 0)
            throw LaunchError(
                "Не удалось перейти в папку игры «" + folder + "»: " + std::strerror(errno));
        ::close(dir);
        char name[] = "viselitsa";
        char *gameArgv[] = { name, nullptr };
        ::execv(layout.game.c_str(), gameArgv);
        throw LaunchError(
            "Не удалось запустить игру «" + layout.game + "»: " + std::strerror(errno));
    } catch (const LaunchError &error) {
        reportFailure(error.what(), argc, argv);
        return 1;
    }
}
