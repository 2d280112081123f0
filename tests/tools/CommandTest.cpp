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
#include <unistd.h>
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

// Runs the command in the working directory (the test's TempDir), through the command `before`
// (a limit). stderr joins the output first, so that `arguments` may send stdout away.
Outcome run(const std::string &arguments, const Language &language, const std::string &before = {})
{
    std::string command
        = before + " " + language.environment + " " + VISELITSA_WORDS + " 2>&1 " + arguments;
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
        EXPECT_NE(u.output.find(language.russian
                          ? "word3.resurs:2: столбец 6: символа U+1F418 нет в Windows-1251"
                          : "word3.resurs:2: column 6: U+1F418"),
            std::string::npos)
            << u.output;
        EXPECT_EQ(dir.read("word3.resurs"), "КОТ\nСЛОН 🐘\n");
        EXPECT_FALSE(dir.exists("word3.resurs.bak"));
    }
}

// What --fix says, word for word in both languages, and what it leaves on disk.
TEST(CommandTest, FixSaysWhatItDidWordForWord)
{
    struct Case
    {
        const char *what;
        const char *before; // the list
        bool allTaken; // word.resurs.bak and .bak.1 to .bak.99 are there
        int status;
        const char *english;
        const char *russian;
        const char *backup; // the backup written, if any
    };
    const Case cases[] = {
        { "UTF-8", "кот\n", false, 0,
            "word.resurs: converted from UTF-8, fixed; the old file is word.resurs.bak\n",
            "word.resurs: перекодирован из UTF-8 и исправлен; старый файл сохранён как "
            "word.resurs.bak\n",
            "word.resurs.bak" },
        { "lower case", "\xEA\xEE\xF2\n", false, 0,
            "word.resurs: fixed; the old file is word.resurs.bak\n",
            "word.resurs: исправлен; старый файл сохранён как word.resurs.bak\n",
            "word.resurs.bak" },
        // What stays after the fix is no fix: the message says so before the list of it.
        { "a hyphen left", "\xea\xee\xf2-\xea\xee\xf2\n", false, 1,
            "word.resurs: only partly fixed: what is left below is for you to mend; the old file "
            "is word.resurs.bak\n"
            "word.resurs:1: can never be completed: column 4 is a hyphen (byte 0x2D); only А to Я "
            "and the space can be guessed\n",
            "word.resurs: исправлен лишь частично: то, что перечислено ниже, нужно исправить "
            "вручную; старый файл сохранён как word.resurs.bak\n"
            "word.resurs:1: слово нельзя отгадать: в столбце 4 дефис (байт 0x2D); угадать можно "
            "только буквы от А до Я и пробел\n",
            "word.resurs.bak" },
        { "UTF-8 with a digit left", "кот2\n", false, 1,
            "word.resurs: converted from UTF-8, but only partly fixed: what is left below is for "
            "you to mend; the old file is word.resurs.bak\n"
            "word.resurs:1: can never be completed: column 4 is a digit (byte 0x32); only А to Я "
            "and the space can be guessed\n",
            "word.resurs: перекодирован из UTF-8, но исправлен лишь частично: то, что "
            "перечислено ниже, нужно исправить вручную; старый файл сохранён как "
            "word.resurs.bak\n"
            "word.resurs:1: слово нельзя отгадать: в столбце 4 цифра (байт 0x32); угадать можно "
            "только буквы от А до Я и пробел\n",
            "word.resurs.bak" },
        { "no Windows-1251 form", "кот\nслон 🐘\n", false, 1,
            "word.resurs:2: column 6: U+1F418 has no Windows-1251 form\n"
            "word.resurs: left unchanged\n",
            "word.resurs:2: столбец 6: символа U+1F418 нет в Windows-1251\n"
            "word.resurs: оставлен без изменений\n",
            nullptr },
        { "every backup name taken", "кот\n", true, 2,
            "viselitsa-words: word.resurs: left unchanged: word.resurs.bak and word.resurs.bak.1 "
            "to word.resurs.bak.99 all exist\n",
            "viselitsa-words: word.resurs: оставлен без изменений: имена word.resurs.bak и с "
            "word.resurs.bak.1 по word.resurs.bak.99 уже заняты\n",
            nullptr },
    };
    for (const Language &language : languages()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + language.environment);
            testing_support::TempDir dir;
            dir.write("word.resurs", c.before);
            if (c.allTaken) {
                dir.write("word.resurs.bak", "kept");
                for (int i = 1; i <= 99; ++i)
                    dir.write("word.resurs.bak." + std::to_string(i), "kept");
            }
            Outcome r = run("--fix word.resurs", language);
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.output, language.russian ? c.russian : c.english);
            if (c.backup) {
                EXPECT_EQ(dir.read(c.backup), c.before);
            } else if (!c.allTaken) {
                EXPECT_FALSE(dir.exists("word.resurs.bak"));
            }
        }
    }
}

// A backup or a fixed text that cannot be written leaves the list as it was and no backup of
// ours behind, with the reason, which is not "every name taken" unless it is: under a file-size
// limit (the limit's signal must not end the command half way through a write), beside a name
// too long for one more suffix, in a folder that cannot be written.
TEST(CommandTest, FixThatCannotWriteLeavesTheListAsItWas)
{
    namespace fs = std::filesystem;
    // Under a limit of 2048 bytes.
    std::string lowerCase; // 500 lines of кот: 2000 bytes, 2500 once fixed with CR LF
    for (int i = 0; i < 500; ++i)
        lowerCase += "\xEA\xEE\xF2\n";
    std::string utf8; // 2100 bytes: the backup itself is over the limit
    for (int i = 0; i < 300; ++i)
        utf8 += "кот\n";
    // "word.resurs.bak" fits a name's 255 bytes; "word.resurs.bak.1" does not.
    const std::string longName = std::string(255 - 11, 'w') + ".resurs";

    struct Case
    {
        const char *what;
        std::string name;
        std::string before;
        const char *limit; // a command that runs the checker under a limit
        bool bakTaken; // NAME.bak is there already
        bool readOnlyFolder;
        const char *english; // the whole message but the system's reason
        const char *russian;
    };
    const Case cases[] = {
        { "the backup over the file-size limit", "word.resurs", utf8, "prlimit --fsize=2048 --",
            false, false,
            "viselitsa-words: word.resurs: left unchanged: cannot write the backup "
            "word.resurs.bak: ",
            "viselitsa-words: word.resurs: оставлен без изменений: не удалось записать "
            "резервную копию word.resurs.bak: " },
        { "the fixed text over the file-size limit", "word.resurs", lowerCase,
            "prlimit --fsize=2048 --", false, false,
            "viselitsa-words: word.resurs: left unchanged: cannot write the fixed file: ",
            "viselitsa-words: word.resurs: оставлен без изменений: не удалось записать "
            "исправленный файл: " },
        { "a backup name too long", longName, utf8, "", true, false, nullptr, nullptr },
        { "a read-only folder", "word.resurs", utf8, "", false, true,
            "viselitsa-words: word.resurs: left unchanged: cannot write the backup "
            "word.resurs.bak: ",
            "viselitsa-words: word.resurs: оставлен без изменений: не удалось записать "
            "резервную копию word.resurs.bak: " },
    };
    for (const Language &language : languages()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + language.environment);
            testing_support::TempDir dir;
            dir.write(c.name, c.before);
            if (c.bakTaken)
                dir.write(c.name + ".bak", "kept");
            const fs::path folder = dir.path();
            if (c.readOnlyFolder) {
                // The owner can write anyway as root: then there is no read-only folder to try.
                if (::geteuid() == 0) {
                    std::fprintf(stderr, "as root: no read-only folder for %s\n", c.what);
                    continue;
                }
                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            }
            Outcome r = run("--fix " + c.name, language, c.limit);
            if (c.readOnlyFolder)
                fs::permissions(folder, fs::perms::owner_all);
            EXPECT_EQ(r.status, 2) << r.output;
            std::string expected;
            if (c.english)
                expected = language.russian ? c.russian : c.english;
            else
                expected = "viselitsa-words: " + c.name
                    + (language.russian ? ": оставлен без изменений: не удалось записать "
                                          "резервную копию "
                                        : ": left unchanged: cannot write the backup ")
                    + c.name + ".bak.1: ";
            EXPECT_EQ(r.output.substr(0, expected.size()), expected) << r.output;
            EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
            EXPECT_EQ(r.output.find("all exist"), std::string::npos);
            EXPECT_EQ(r.output.find("уже заняты"), std::string::npos);
            EXPECT_TRUE(dir.read(c.name) == c.before) << "the list changed";
            std::vector<std::string> left;
            for (const fs::directory_entry &entry : fs::directory_iterator(folder))
                left.push_back(entry.path().filename());
            EXPECT_EQ(left.size(), c.bakTaken ? 2u : 1u) << "a backup of ours was left";
            if (c.bakTaken) {
                EXPECT_EQ(dir.read(c.name + ".bak"), "kept");
            }
        }
    }
}

// Any size is checked in bounded memory or refused in one line: never an abort. A list far over
// any word list's size is refused without being read to its end (a sparse file of 4 GiB under a
// 1 GiB address-space limit); one of 64 MiB of one-letter lines is checked and fixed under a
// limit of ten times its size (the lines are walked, not gathered).
TEST(CommandTest, AnySizeIsCheckedInBoundedMemoryOrRefused)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
#endif
    testing_support::TempDir dir;
    {
        std::FILE *sparse = std::fopen((dir.path() / "sparse.resurs").c_str(), "w");
        ASSERT_NE(sparse, nullptr);
        std::fclose(sparse);
        std::filesystem::resize_file(dir.path() / "sparse.resurs", std::uintmax_t { 4 } << 30);
    }
    std::string lines;
    const std::size_t lineCount = 32u * 1024 * 1024 - 1; // "А\n": just under 64 MiB
    lines.reserve(lineCount * 2);
    for (std::size_t i = 0; i < lineCount; ++i)
        lines += "\xe0\n"; // а, lower case: the fix has work on every line
    dir.write("many.resurs", lines);
    lines.clear();
    lines.shrink_to_fit();

    const Language &english = languages().front();
    Outcome big = run("sparse.resurs", english, "prlimit --as=1073741824 --");
    EXPECT_EQ(big.status, 2) << big.output;
    EXPECT_EQ(big.output,
        "viselitsa-words: sparse.resurs: not checked: larger than 64 MiB, far more than a word "
        "list holds (the game draws from its first 254 lines only)\n");

    Outcome many = run("--fix many.resurs", english, "prlimit --as=671088640 --");
    EXPECT_EQ(many.status, 1) << many.output;
    EXPECT_NE(many.output.find("many.resurs:255: lines 255 to 33554431 are past the 254th"),
        std::string::npos)
        << many.output;
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "many.resurs"), lineCount * 3);
}

// The answer to --help and --version must reach its reader; one that did not is a failure,
// with the reason on stderr.
TEST(CommandTest, AnAnswerThatCannotBeWrittenIsAFailure)
{
    for (const Language &language : languages()) {
        for (const char *option : { "--help", "--version" }) {
            SCOPED_TRACE(option);
            Outcome r = run(std::string(option) + " >/dev/full", language);
            EXPECT_EQ(r.status, 2);
            // The system's reason is in the locale's words: the line is checked up to it.
            const std::string expected = language.russian
                ? "viselitsa-words: не удалось вывести результат: "
                : "viselitsa-words: cannot write the output: No space left on device\n";
            EXPECT_EQ(r.output.substr(0, expected.size()), expected) << r.output;
            EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
        }
        Outcome version = run("--version", language);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.output.substr(0, version.output.find('\n')),
            "viselitsa-words " VISELITSA_VERSION);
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
