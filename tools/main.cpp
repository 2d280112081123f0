// SPDX-License-Identifier: GPL-3.0-or-later
// viselitsa-words: checks the game's word files and, with --fix, repairs their encoding.
// Exit status: 0 all clean, 1 findings, 2 a usage or file error.

#include "Backup.h"
#include "WordCheck.h"
#include "WordFix.h"
#include "platform/PlainIo.h"
#include "platform/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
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
              "  --fix    convert a UTF-8 file to Windows-1251, make its letters upper case\n"
              "           (Ё to Е) and end every line with CR LF; the old file is kept as\n"
              "           FILE.bak (FILE.bak.1 and on when that exists: no backup is ever\n"
              "           overwritten). Then check the result.\n"
              "  --help   show this text\n"
              "\n"
              "Exit status: 0 no findings, 1 findings, 2 a usage or file error.\n");
}

bool writeFile(const std::string &name, const std::string &bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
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

// Writes the fixed text over the file after keeping the old one; returns the exit status
// so far, or nothing when the check should go on with `bytes` replaced.
std::optional<int> fix(const std::string &name, std::string &bytes)
{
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
        return kFindings;
    }
    if (fixed.bytes == bytes)
        return std::nullopt;
    const wordtools::Backup kept = wordtools::keepBackup(name, bytes);
    if (kept.error == EEXIST) {
        errno = 0;
        reportFailure(name,
            platform::fill(tr("left unchanged: %s.bak and %s.bak.1 to %s all exist"),
                { name, name, kept.name })
                .c_str());
        return kTrouble;
    }
    if (kept.error != 0) {
        errno = kept.error;
        reportFailure(kept.name, tr("cannot write the backup"));
        return kTrouble;
    }
    const std::string &backup = kept.name;
    errno = 0;
    if (!writeFile(name, fixed.bytes)) {
        reportFailure(name,
            platform::fill(tr("cannot write the fixed file (the old one is in %s)"), { backup })
                .c_str());
        return kTrouble;
    }
    std::cout << name << ": "
              << platform::fill(fixed.fromUtf8
                         ? tr("converted from UTF-8, fixed; the old file is %s")
                         : tr("fixed; the old file is %s"),
                     { backup })
              << '\n';
    bytes = std::move(fixed.bytes);
    return std::nullopt;
}

int processFile(const std::string &name, bool fixIt)
{
    std::string bytes;
    if (const int err = platform::readWholeFile(name, bytes); err != 0) {
        errno = err;
        reportFailure(name, tr("cannot read"));
        return kTrouble;
    }
    if (fixIt) {
        if (std::optional<int> status = fix(name, bytes))
            return *status;
    }
    std::vector<wordtools::Finding> findings = wordtools::checkWordFile(bytes);
    for (const wordtools::Finding &finding : findings)
        printFinding(name, finding);
    return findings.empty() ? kClean : kFindings;
}

} // namespace

int main(int argc, char **argv)
{
    platform::startTranslation(VISELITSA_BUILD_DIR, VISELITSA_LOCALE_FROM_BINDIR);
    bool fixIt = false;
    bool optionsDone = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && (arg == "--help" || arg == "-h")) {
            std::cout << usage();
            return kClean;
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
        status = std::max(status, processFile(name, fixIt));
    return status;
}
