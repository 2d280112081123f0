// SPDX-License-Identifier: GPL-3.0-or-later
// The installed `viselitsa` command: the game keeps its word lists and score files in its
// working folder and takes no arguments, so this answers the command line, makes sure there is
// a display, prepares the player's own folder and starts the game in it.
#include "CommandLine.h"
#include "FailureBox.h"
#include "GameFolder.h"
#include "InstallLayout.h"
#include "WindowSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    using namespace launcher;
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    if (const std::optional<std::string> noDisplay = chooseWindowSystem()) {
        std::fprintf(stderr, "viselitsa: %s\n", noDisplay->c_str());
        return 1;
    }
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
