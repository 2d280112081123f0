// SPDX-License-Identifier: GPL-3.0-or-later
// viselitsa-words: checks the game's word files and, with --fix, repairs their encoding.
// Exit status: 0 all clean, 1 findings, 2 a usage or file error.

#include "Backup.h"
#include "WordCheck.h"
#include "WordFix.h"
#include "platform/Bounds.h"
#include "platform/OwnedFd.h"
#include "platform/PlainIo.h"
#include "platform/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kClean = 0;
constexpr int kFindings = 1;
constexpr int kTrouble = 2;

using platform::tr;

const char *tryHelp()
{
    return tr("Try 'viselitsa-words --help'.\n");
}

const char *usage()
{
    return tr("Usage: viselitsa-words [--fix] FILE...\n"
              "Checks word files of the game Viselitsa (word1.resurs ... word6.resurs) and\n"
              "reports, by line, what the game would handle badly: bytes other than the\n"
              "letters А to Я and the space (lower case, Ё, digits, hyphens...), lines past\n"
              "the 254th, words over 30 characters, duplicates, Ctrl-Z bytes and files saved\n"
              "as UTF-8 instead of Windows-1251.\n"
              "\n"
              "  --fix      convert a UTF-8 file to Windows-1251, make its letters upper\n"
              "             case (Ё to Е) and end every line with CR LF; the old file is\n"
              "             kept as FILE.bak (FILE.bak.1 and on when that exists: no backup\n"
              "             is ever overwritten). Then check the result.\n"
              "  --help     show this text\n"
              "  --version  show the version and the licence\n"
              "\n"
              "Exit status: 0 no findings, 1 findings, 2 a usage or file error.\n");
}

// Everything printed on stdout has to reach its reader (a full disk, a closed pipe): a check
// whose findings were lost is no check.
int outputStatus(int status)
{
    std::cout.flush();
    if (std::cout)
        return status;
    const int err = errno;
    std::cerr << "viselitsa-words: " << tr("cannot write the output") << ": " << std::strerror(err)
              << '\n';
    return kTrouble;
}

// Writes `bytes` over the file in place, so that its owner, mode and links stay. Returns 0 or
// the errno of the open, the write or the close.
int writeOver(const std::string &name, std::string_view bytes)
{
    int opened;
    do {
        opened = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0)
        return errno;
    platform::OwnedFd fd(opened);
    const int written = platform::writeAll(fd.get(), bytes);
    const int closed = fd.close();
    return written != 0 ? written : closed == EINTR ? 0 : closed;
}

void reportFailure(const std::string &name, const char *what)
{
    int err = errno;
    std::cerr << "viselitsa-words: " << name << ": " << what;
    if (err != 0)
        std::cerr << ": " << std::strerror(err);
    std::cerr << '\n';
}

void printFinding(const std::string &name, const wordtools::Finding &finding)
{
    std::cout << name << ':';
    if (finding.line != 0)
        std::cout << finding.line << ':';
    std::cout << ' ' << wordtools::describe(finding) << '\n';
}

// What --fix did to a file.
struct Fixed
{
    std::optional<int> status; // the file's exit status when it is not to be checked now
    bool changed = false; // written over; the old file is `backup`
    bool fromUtf8 = false;
    std::string backup;
};

// Writes the fixed text over the file after keeping the old one; on success `bytes` becomes
// the fixed text, to be checked.
Fixed fix(const std::string &name, std::string &bytes)
{
    Fixed result;
    wordtools::FixedFile fixed = wordtools::fixWordFile(bytes);
    if (!fixed.unmapped.empty()) {
        for (const wordtools::Unmapped &u : fixed.unmapped) {
            char codePoint[16];
            std::snprintf(
                codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(u.codePoint));
            std::cout << name << ':' << u.line << ": "
                      << platform::fill(tr("column %s: %s has no Windows-1251 form"),
                             { std::to_string(u.column), codePoint })
                      << '\n';
        }
        std::cout << name << ": " << tr("left unchanged") << '\n';
        result.status = kFindings;
        return result;
    }
    if (fixed.bytes == bytes)
        return result;
    const wordtools::Backup kept = wordtools::keepBackup(name, bytes);
    if (kept.allTaken) {
        errno = 0;
        reportFailure(name,
            platform::fill(tr("left unchanged: %s.bak and %s.bak.1 to %s all exist"),
                { name, name, kept.name })
                .c_str());
        result.status = kTrouble;
        return result;
    }
    if (kept.error != 0) {
        errno = kept.error;
        reportFailure(name,
            platform::fill(tr("left unchanged: cannot write the backup %s"), { kept.name })
                .c_str());
        result.status = kTrouble;
        return result;
    }
    if (const int err = writeOver(name, fixed.bytes); err != 0) {
        // The old bytes fitted where the backup is, so they mostly fit back; then the list is
        // as it was and the backup, made a moment ago, is no longer needed.
        if (writeOver(name, bytes) == 0) {
            ::unlink(kept.name.c_str());
            errno = err;
            reportFailure(name, tr("left unchanged: cannot write the fixed file"));
        } else {
            errno = err;
            reportFailure(name,
                platform::fill(
                    tr("cannot write the fixed file (the old one is in %s)"), { kept.name })
                    .c_str());
        }
        result.status = kTrouble;
        return result;
    }
    result.changed = true;
    result.fromUtf8 = fixed.fromUtf8;
    result.backup = kept.name;
    bytes = std::move(fixed.bytes);
    return result;
}

int processFile(const std::string &name, bool fixIt)
{
    std::string bytes;
    const std::size_t largest = platform::kCheckedWordListBytes;
    if (const int err = platform::readWholeFile(name, bytes, largest); err == EFBIG) {
        errno = 0;
        reportFailure(name,
            platform::fill(tr("not checked: larger than %s MiB, far more than a word list "
                              "holds (the game draws from its first 254 lines only)"),
                { std::to_string(largest / (1024 * 1024)) })
                .c_str());
        return kTrouble;
    } else if (err != 0) {
        errno = err;
        reportFailure(name, tr("cannot read"));
        return kTrouble;
    }
    Fixed fixed;
    if (fixIt) {
        fixed = fix(name, bytes);
        if (fixed.status)
            return *fixed.status;
    }
    std::vector<wordtools::Finding> findings = wordtools::checkWordFile(bytes);
    if (fixed.changed) {
        const char *done;
        if (findings.empty())
            done = fixed.fromUtf8 ? tr("converted from UTF-8, fixed; the old file is %s")
                                  : tr("fixed; the old file is %s");
        else
            done = fixed.fromUtf8
                ? tr("converted from UTF-8, but only partly fixed: what is left below is for "
                     "you to mend; the old file is %s")
                : tr("only partly fixed: what is left below is for you to mend; the old file "
                     "is %s");
        std::cout << name << ": " << platform::fill(done, { fixed.backup }) << '\n';
    }
    for (const wordtools::Finding &finding : findings)
        printFinding(name, finding);
    return findings.empty() ? kClean : kFindings;
}

// A file that needs more memory than there is: one clear line, and the next file is checked.
int processFileWithin(const std::string &name, bool fixIt)
{
    try {
        return processFile(name, fixIt);
    } catch (const std::bad_alloc &) {
        errno = ENOMEM;
        reportFailure(name, tr("not checked"));
        return kTrouble;
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::startTranslation(VISELITSA_BUILD_DIR, VISELITSA_LOCALE_FROM_BINDIR);
    // A file-size limit is a failed write to report, never a death half way through one.
    platform::ignoreFileSizeSignal();
    bool fixIt = false;
    bool optionsDone = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && (arg == "--help" || arg == "-h")) {
            std::cout << usage();
            return outputStatus(kClean);
        } else if (!optionsDone && arg == "--version") {
            std::cout << "viselitsa-words " VISELITSA_VERSION "\n" << platform::licenceNotice();
            return outputStatus(kClean);
        } else if (!optionsDone && arg == "--fix") {
            fixIt = true;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            std::cerr << "viselitsa-words: " << platform::fill(tr("unknown option %s"), { arg })
                      << "\n"
                      << tryHelp();
            return kTrouble;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "viselitsa-words: " << tr("no word file given") << "\n" << tryHelp();
        return kTrouble;
    }

    int status = kClean;
    for (const std::string &name : files)
        status = std::max(status, processFileWithin(name, fixIt));
    return outputStatus(status);
}
