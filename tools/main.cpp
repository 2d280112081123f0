// SPDX-License-Identifier: GPL-3.0-or-later
// viselitsa-words: checks the game's word files and, with --fix, repairs their encoding.
// Exit status: 0 all clean, 1 findings, 2 a usage or file error.

#include "Backup.h"
#include "WordCheck.h"
#include "WordFix.h"
#include "platform/PlainIo.h"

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

const char kTryHelp[] = "Try 'viselitsa-words --help'.\n";

const char kUsage[] = R"(Usage: viselitsa-words [--fix] FILE...
Checks word files of the game Viselitsa (word1.resurs ... word6.resurs) and reports, by line,
what the game would handle badly: bytes other than the letters А to Я and the space (lower
case, Ё, digits, hyphens...), lines past the 254th, words over 30 characters, duplicates,
Ctrl-Z bytes and files saved as UTF-8 instead of Windows-1251.

  --fix    convert a UTF-8 file to Windows-1251, make its letters upper case (Ё to Е) and end
           every line with CR LF; the old file is kept as FILE.bak (FILE.bak.1 and on when
           that exists: no backup is ever overwritten). Then check the result.
  --help   show this text

Exit status: 0 no findings, 1 findings, 2 a usage or file error.
)";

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
            std::cout << name << ':' << u.line << ": column " << u.column << ": " << codePoint
                      << " has no Windows-1251 form\n";
        }
        std::cout << name << ": left unchanged\n";
        return kFindings;
    }
    if (fixed.bytes == bytes)
        return std::nullopt;
    const wordtools::Backup kept = wordtools::keepBackup(name, bytes);
    if (kept.error == EEXIST) {
        errno = 0;
        reportFailure(name,
            ("left unchanged: " + name + ".bak and " + name + ".bak.1 to " + kept.name
                + " all exist")
                .c_str());
        return kTrouble;
    }
    if (kept.error != 0) {
        errno = kept.error;
        reportFailure(kept.name, "cannot write the backup");
        return kTrouble;
    }
    const std::string &backup = kept.name;
    errno = 0;
    if (!writeFile(name, fixed.bytes)) {
        reportFailure(
            name, ("cannot write the fixed file (the old one is in " + backup + ")").c_str());
        return kTrouble;
    }
    std::cout << name << ": " << (fixed.fromUtf8 ? "converted from UTF-8, " : "") << "fixed; "
              << "the old file is " << backup << '\n';
    bytes = std::move(fixed.bytes);
    return std::nullopt;
}

int processFile(const std::string &name, bool fixIt)
{
    std::string bytes;
    if (const int err = platform::readWholeFile(name, bytes); err != 0) {
        errno = err;
        reportFailure(name, "cannot read");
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
    bool fixIt = false;
    bool optionsDone = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && (arg == "--help" || arg == "-h")) {
            std::cout << kUsage;
            return kClean;
        } else if (!optionsDone && arg == "--fix") {
            fixIt = true;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            std::cerr << "viselitsa-words: unknown option " << arg << "\n" << kTryHelp;
            return kTrouble;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "viselitsa-words: no word file given\n" << kTryHelp;
        return kTrouble;
    }

    int status = kClean;
    for (const std::string &name : files)
        status = std::max(status, processFile(name, fixIt));
    return status;
}
