// SPDX-License-Identifier: GPL-3.0-or-later
// The viselitsa-words command: its exit status, what it prints, and what --fix leaves on disk,
// in English and, under a Russian locale, in Russian.
#include "Locales.h"
#include "TempDir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outcome
{
    int status = -1;
    std::string output; // stdout and stderr
};

// The player's locale, as environment settings in front of the command.
struct Language
{
    std::string environment;
    bool russian;
};

// English (the C locale) always, Russian where the locale can be had; made once, since
// building the locale takes seconds.
const std::vector<Language> &languages()
{
    static const testing_support::TempDir locales(testing_support::TempDir::Enter::No, "locales");
    static const std::vector<Language> all = [] {
        std::vector<Language> out = { { "env -u LANGUAGE LC_ALL=C.UTF-8", false } };
        if (const std::optional<std::string> locPath
            = testing_support::russianLocale(locales.path()))
            out.push_back(
                { "env -u LANGUAGE LOCPATH='" + *locPath + "' LC_ALL=ru_RU.UTF-8", true });
        else
            std::fprintf(stderr, "no Russian locale to be had (package locales): English only\n");
        return out;
    }();
    return all;
}

// Runs the command in the working directory (the test's TempDir).
Outcome run(const std::string &arguments, const Language &language)
{
    std::string command = language.environment + " " + VISELITSA_WORDS + " " + arguments + " 2>&1";
    Outcome result;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), got);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

const char kClean[] = "\xCA\xCE\xD2\r\n\xCF\xC5\xD1\r\n"; // КОТ, ПЕС
const char kLowerCase[] = "\xCA\xCE\xD2\r\n\xEA\xEE\xF2\r\n"; // КОТ, кот
const char kUtf8[] = "кот\nЁжик\r\nБЕЛЫЙ МЕДВЕДЬ"; // saved by a modern editor

TEST(CommandTest, ExitStatusTellsCleanFindingsAndErrors)
{
    struct Case
    {
        const char *arguments;
        int status;
        const char *english; // a part of what it prints
        const char *russian;
    };
    const Case cases[] = {
        { "clean.resurs", 0, "", "" },
        { "lower.resurs", 1, "lower.resurs:2: can never be completed",
            "lower.resurs:2: слово нельзя отгадать" },
        { "utf8.resurs", 1, "utf8.resurs: looks like UTF-8", "utf8.resurs: похоже на UTF-8" },
        { "clean.resurs lower.resurs", 1, "lower.resurs:2:", "lower.resurs:2:" },
        { "missing.resurs", 2, "missing.resurs: cannot read",
            "missing.resurs: не удалось прочитать" },
        { "lower.resurs missing.resurs", 2, "lower.resurs:2:", "lower.resurs:2:" },
        { "", 2, "no word file given", "не указан ни один файл слов" },
        { "--frobnicate clean.resurs", 2, "unknown option --frobnicate",
            "неизвестный параметр --frobnicate" },
        { "--help", 0, "Usage: viselitsa-words [--fix] FILE...",
            "Использование: viselitsa-words [--fix] ФАЙЛ..." },
        { "-- --help", 2, "--help: cannot read", "--help: не удалось прочитать" },
        { "folder.resurs", 2, "folder.resurs: cannot read: Is a directory",
            "folder.resurs: не удалось прочитать: " },
    };
    testing_support::TempDir dir;
    dir.write("clean.resurs", kClean);
    dir.write("lower.resurs", kLowerCase);
    dir.write("utf8.resurs", kUtf8);
    std::filesystem::create_directory(dir.path() / "folder.resurs");
    for (const Language &language : languages()) {
        for (const Case &c : cases) {
            Outcome r = run(c.arguments, language);
            const char *expected = language.russian ? c.russian : c.english;
            EXPECT_EQ(r.status, c.status) << language.environment << " " << c.arguments << "\n"
                                          << r.output;
            EXPECT_NE(r.output.find(expected), std::string::npos)
                << language.environment << " " << c.arguments << "\n"
                << r.output;
        }
        Outcome clean = run("clean.resurs", language);
        EXPECT_EQ(clean.output, "") << "a clean file prints nothing";
    }
    // The Russian texts are the catalogue's, not the English ones left as they were.
    const std::vector<Language> both = languages();
    if (both.size() == 2) {
        EXPECT_NE(run("--help", both[0]).output, run("--help", both[1]).output);
    }
}

TEST(CommandTest, FixConvertsUtf8AndKeepsABackup)
{
    testing_support::TempDir dir;
    for (const Language &language : languages()) {
        dir.write("word2.resurs", kUtf8);
        std::filesystem::remove(dir.path() / "word2.resurs.bak");
        Outcome r = run("--fix word2.resurs", language);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("word2.resurs.bak"), std::string::npos) << r.output;
        EXPECT_EQ(dir.read("word2.resurs"),
            "\xCA\xCE\xD2\r\n"
            "\xC5\xC6\xC8\xCA\r\n"
            "\xC1\xC5\xCB\xDB\xC9 \xCC\xC5\xC4\xC2\xC5\xC4\xDC\r\n");
        EXPECT_EQ(dir.read("word2.resurs.bak"), kUtf8);

        // A second run finds nothing to change and keeps the first backup.
        Outcome again = run("--fix word2.resurs", language);
        EXPECT_EQ(again.status, 0) << again.output;
        EXPECT_EQ(dir.read("word2.resurs.bak"), kUtf8);
    }
}

// A backup already there may be the only copy of the player's own list: --fix keeps the old
// file under the first free name, says which, and never writes through an existing name, not
// even a dangling symlink.
TEST(CommandTest, FixNeverOverwritesABackup)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char *what;
        std::vector<std::string> taken; // backups laid before the fix
        bool danglingBak; // "word4.resurs.bak" a symlink to a file not there
        const char *written;
    };
    const Case cases[] = {
        { "a backup", { "word4.resurs.bak" }, false, "word4.resurs.bak.1" },
        { "two backups", { "word4.resurs.bak", "word4.resurs.bak.1" }, false,
            "word4.resurs.bak.2" },
        { "a gap in the numbers", { "word4.resurs.bak", "word4.resurs.bak.2" }, false,
            "word4.resurs.bak.1" },
        { "a dangling symlink", {}, true, "word4.resurs.bak.1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        dir.write("word4.resurs", kUtf8);
        for (const std::string &name : c.taken)
            dir.write(name, "kept: " + name);
        if (c.danglingBak)
            fs::create_symlink("elsewhere", dir.path() / "word4.resurs.bak");

        Outcome r = run("--fix word4.resurs", languages().front()); // English
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(
            r.output.find(std::string("the old file is ") + c.written + "\n"), std::string::npos)
            << r.output;
        EXPECT_EQ(dir.read(c.written), kUtf8);
        for (const std::string &name : c.taken)
            EXPECT_EQ(dir.read(name), "kept: " + name);
        EXPECT_FALSE(dir.exists("elsewhere")) << "written through the symlink";
        EXPECT_EQ(dir.read("word4.resurs").substr(0, 5), "\xCA\xCE\xD2\r\n");
    }
}

// When every backup name is taken the file is left as it is, with a message that says why.
TEST(CommandTest, FixRefusesWhenNoBackupNameIsFree)
{
    testing_support::TempDir dir;
    dir.write("word4.resurs", kUtf8);
    dir.write("word4.resurs.bak", "kept");
    for (int i = 1; i <= 99; ++i)
        dir.write("word4.resurs.bak." + std::to_string(i), "kept");
    Outcome r = run("--fix word4.resurs", languages().front()); // English
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("word4.resurs: left unchanged: word4.resurs.bak and "
                            "word4.resurs.bak.1 to word4.resurs.bak.99 all exist"),
        std::string::npos)
        << r.output;
    EXPECT_EQ(dir.read("word4.resurs"), kUtf8);
    EXPECT_EQ(dir.read("word4.resurs.bak"), "kept");
    EXPECT_FALSE(dir.exists("word4.resurs.bak.100"));
}

TEST(CommandTest, FixReportsWhatItCannotRepair)
{
    testing_support::TempDir dir;
    for (const Language &language : languages()) {
        // A hyphen survives the fix, so the check that follows reports it.
        dir.write("word1.resurs", "нью-йорк\n");
        Outcome r = run("--fix word1.resurs", language);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find(language.russian
                          ? "word1.resurs:1: слово нельзя отгадать: в столбце 4 дефис"
                          : "word1.resurs:1: can never be completed: column 4 is a hyphen"),
            std::string::npos)
            << r.output;
        EXPECT_EQ(dir.read("word1.resurs"), "\xCD\xDC\xDE-\xC9\xCE\xD0\xCA\r\n");

        // A character that Windows-1251 lacks leaves the file untouched.
        dir.write("word3.resurs", "КОТ\nСЛОН 🐘\n");
        Outcome u = run("--fix word3.resurs", language);
        EXPECT_EQ(u.status, 1) << u.output;
        EXPECT_NE(u.output.find(language.russian ? "word3.resurs:2: столбец 6: у U+1F418"
                                                 : "word3.resurs:2: column 6: U+1F418"),
            std::string::npos)
            << u.output;
        EXPECT_EQ(dir.read("word3.resurs"), "КОТ\nСЛОН 🐘\n");
        EXPECT_FALSE(dir.exists("word3.resurs.bak"));
    }
}

TEST(CommandTest, FixLeavesACleanFileAlone)
{
    testing_support::TempDir dir;
    dir.write("word4.resurs", kClean);
    Outcome r = run("--fix word4.resurs", languages().front());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(dir.exists("word4.resurs.bak"));
}

} // namespace
