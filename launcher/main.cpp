// SPDX-License-Identifier: GPL-3.0-or-later
// The installed `viselitsa` command: the game keeps its word lists and score files in its
// working folder and takes no arguments, so this answers the command line, makes sure there is
// a display, prepares the player's own folder and starts the game in it. It links no toolkit:
// the game loads it, and so does the failure box, only when there is a failure to show.
#include "CharacterType.h"
#include "CommandLine.h"
#include "FailureBox.h"
#include "GameFolder.h"
#include "InstallLayout.h"
#include "WindowSystem.h"
#include "platform/Translation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    using namespace launcher;
    using platform::fill;
    using platform::tr;
    platform::startTranslationOnDemand(VISELITSA_BUILD_DIR, VISELITSA_LOCALE_FROM_BINDIR);
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    if (const std::optional<std::string> noDisplay = chooseWindowSystem()) {
        std::fprintf(stderr, "viselitsa: %s\n", noDisplay->c_str());
        return 1;
    }
    chooseUtf8CharacterType();
    std::string failureBox;
    try {
        const InstallLayout layout = findInstallLayout();
        failureBox = layout.failureBox;
        const std::string folder
            = gameFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        // Open (close-on-exec) until the game takes the launcher's place.
        const platform::OwnedFd dir = prepareGameFolder(folder, layout.dataDir);
        if (::fchdir(dir.get()) != 0) {
            const std::string why = platform::systemReason(errno);
            throw LaunchError(fill(tr("Cannot enter the game folder '%s': %s"), { folder, why }));
        }
        char name[] = "viselitsa";
        char *gameArgv[] = { name, nullptr };
        ::execv(layout.game.c_str(), gameArgv);
        const std::string why = platform::systemReason(errno);
        throw LaunchError(fill(tr("Cannot start the game '%s': %s"), { layout.game, why }));
    } catch (const LaunchError &error) {
        reportFailure(error.what(), failureBox);
        return 1;
    }
}
