// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "GameFolder.h"
#include "platform/Translation.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace launcher {

namespace {

using platform::fill;
using platform::tr;

const char *usage()
{
    return tr("Usage: viselitsa [--help | --version]\n");
}

// Where the player's folder is, as the game would use it now; the rule itself when the home
// folder cannot be found.
std::string folderForHelp()
{
    try {
        return gameFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    } catch (const LaunchError &) {
        return "$XDG_DATA_HOME/viselitsa";
    }
}

std::string helpText()
{
    return usage()
        + fill(tr("\n"
                  "Viselitsa is a word game: guess the word letter by letter before the figure\n"
                  "on the gallows is complete. Without options it opens the game's window.\n"
                  "\n"
                  "The game keeps its word lists and score tables in the folder\n"
                  "  %s\n"
                  "($XDG_DATA_HOME/viselitsa, by default ~/.local/share/viselitsa). The first\n"
                  "start copies the shipped files there; a file that is there already is never\n"
                  "replaced. The command viselitsa-words checks and repairs word lists.\n"
                  "\n"
                  "  --help     show this help and exit\n"
                  "  --version  show the version and the licence and exit\n"
                  "\n"
                  "Exit status: the game's own (0 when it was closed); 1 when the game could not\n"
                  "be started; 2 for a wrong argument.\n"),
            { folderForHelp() });
}

std::string versionText()
{
    return std::string("viselitsa " VISELITSA_VERSION "\n") + platform::licenceNotice();
}

// An answer that did not reach its reader (a full disk, a closed pipe) is a failure.
int print(const std::string &text)
{
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        const std::string why = platform::systemReason(errno);
        std::fputs(fill(tr("viselitsa: cannot write the answer: %s\n"), { why }).c_str(), stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string first = argv[1];
    if (argc == 2 && first == "--help")
        return print(helpText());
    if (argc == 2 && first == "--version")
        return print(versionText());
    // The game itself takes no argument, so after an answered option or in its place any word
    // is one too many.
    const bool known = first == "--help" || first == "--version";
    const std::string refused = known ? argv[2] : first;
    const char *what = !known && refused.size() > 1 && refused[0] == '-'
        ? tr("viselitsa: unknown option '%s'\n")
        : tr("viselitsa: extra argument '%s'\n");
    std::fputs(
        (fill(what, { refused }) + usage() + tr("Try 'viselitsa --help' for more.\n")).c_str(),
        stderr);
    return 2;
}

} // namespace launcher
