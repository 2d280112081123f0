// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a player leaves in the game folder as a word file, a new game either shows one of its
// lines as the word or stops with the input/output error of the failure; it never crashes or
// hangs, leaks no descriptor, and the game can be played after it.
#include "GameFakes.h"
#include "ProcessProbe.h"

#include "platform/Error.h"
#include "platform/TextFile.h"
#include "scores/Scores.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::cp;
using testing_support::TempDir;
using namespace std::string_literals;

constexpr const char *kWordFile = "word1.resurs"; // the category of the first category draw

// The pattern a word shows before any guess.
std::string hidden(std::string_view word)
{
    std::string p;
    for (char c : word)
        p += c == ' ' ? ' ' : '*';
    return p;
}

struct WordFileCase
{
    const char *what;
    std::function<void(const TempDir &)> lay; // puts "word1.resurs" in place
    unsigned line; // the line draw n, 1 to 254
    std::optional<std::string> word; // the word picked, or none when the pick fails
    std::string message; // the error's message when it fails
    std::int64_t reads = 0; // bytes the pick may read beyond the word, besides a MiB of slack
};

void file(const TempDir &dir, const std::string &content)
{
    dir.write(kWordFile, content);
}

// 300 short lines and then a sparse gigabyte of NUL bytes that no pick may read.
void linesWithSparseTail(const TempDir &dir)
{
    std::string text;
    for (int i = 1; i <= 300; ++i) {
        text += 'L';
        text += std::to_string(i);
        text += "\r\n";
    }
    file(dir, text);
    fs::resize_file(dir.path() / kWordFile, text.size() + (std::uintmax_t(1) << 30));
}

constexpr std::int64_t kTenMB = 10 * 1024 * 1024;

std::string longLine()
{
    return std::string(kTenMB, '\xC0') + cp("БВ");
}

// A line keeps its first kMaxLineBytes bytes.
std::string boundedLine(char c)
{
    return std::string(platform::kMaxLineBytes, c);
}

// A sparse file of 64 GB with no line end: one line of NUL bytes. The hole is passed over, not
// read. It takes no disk.
void hugeHole(const TempDir &dir)
{
    file(dir, "");
    ASSERT_EQ(::truncate((dir.path() / kWordFile).c_str(), off_t(64) << 30), 0);
}

// Words of 100,000 letters still come whole, ahead of a 10 MB line that is cut.
std::string longWords()
{
    return std::string(100'000, '\xC0') + "\r\n" + std::string(kTenMB, '\xC1') + "\n" + cp("КОТ");
}

class BadWordFileTest : public gametest::GameTest
{
protected:
    BadWordFileTest()
    {
        scores::resetScoreFile(1);
        scores::resetScoreFile(2);
    }

    void lay(const std::function<void(const TempDir &)> &make)
    {
        fs::remove_all(dir.path() / kWordFile);
        make(dir);
    }

    // A single game of every letter in turn: any word ends in a win or at the sixth miss, and
    // either way exactly one result line is written.
    void playEveryLetter()
    {
        const std::size_t linesBefore = scores::loadScoreLines("1.resurs").size();
        for (unsigned key = 0xC0; key <= 0xDF && state.InGame; ++key)
            press(static_cast<std::uint8_t>(key));
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(state.Pattern.size(), state.HiddenWord.size());
        EXPECT_EQ(scores::loadScoreLines("1.resurs").size(), linesBefore + 1);
    }
};

TEST_F(BadWordFileTest, EveryFileKindGivesAWordOrTheRightError)
{
    const WordFileCase cases[] = {
        { "empty file", [](auto &d) { file(d, ""); }, 1, "", "" },
        { "empty file, last draw", [](auto &d) { file(d, ""); }, 254, "", "" },
        { "only line ends", [](auto &d) { file(d, "\r\n\n\r\n\n"); }, 3, "", "" },
        { "only lone CRs", [](auto &d) { file(d, "\r\r\r"); }, 2, "", "" },
        { "lone CRs end lines", [](auto &d) { file(d, cp("КОТ\rПЁС\rМЫШЬ")); }, 3, cp("МЫШЬ"), "" },
        { "lone CRs, reading starts over", [](auto &d) { file(d, cp("КОТ\rПЁС\r")); }, 3, cp("КОТ"),
            "" },
        { "Ctrl-Z at a line start ends the file",
            [](auto &d) { file(d, cp("КОТ\r\n\x1AПЁС\r\nМЫШЬ\r\n")); }, 2, cp("КОТ"), "" },
        { "Ctrl-Z as the first byte", [](auto &d) { file(d, cp("\x1AКОТ\r\n")); }, 5, "", "" },
        { "Ctrl-Z inside a line cuts the word", [](auto &d) { file(d, cp("КО\x1AТ\r\nПЁС")); }, 1,
            cp("КО"), "" },
        { "Ctrl-Z inside a line, next line whole",
            [](auto &d) { file(d, cp("КО\x1AТ\x1A\r\nПЁС")); }, 2, cp("ПЁС"), "" },
        { "NUL bytes are part of the word", [](auto &d) { file(d, "\xCA\0\xD2\n\0\n"s); }, 1,
            "\xCA\0\xD2"s, "" },
        { "a line of one NUL", [](auto &d) { file(d, "\xCA\n\0\n"s); }, 2, "\0"s, "" },
        { "high and invalid bytes", [](auto &d) { file(d, "\x80\x98\xFF \xA8\xB8\x7F\r\n"); }, 1,
            "\x80\x98\xFF \xA8\xB8\x7F", "" },
        { "a 10 MB line keeps its first MiB", [](auto &d) { file(d, longLine()); }, 1,
            boundedLine('\xC0'), "", kTenMB },
        { "a 10 MB line, reading starts over", [](auto &d) { file(d, longLine()); }, 254,
            boundedLine('\xC0'), "", kTenMB },
        { "a word of 100,000 letters is whole", [](auto &d) { file(d, longWords()); }, 1,
            std::string(100'000, '\xC0'), "", 0 },
        { "the line after a 10 MB line is found", [](auto &d) { file(d, longWords()); }, 3,
            cp("КОТ"), "", kTenMB },
        { "a 64 GB hole without a line end", hugeHole, 1, boundedLine('\0'), "" },
        { "a 64 GB hole, reading starts over", hugeHole, 254, boundedLine('\0'), "" },
        { "300 lines and a sparse 1 GB tail", linesWithSparseTail, 254, "L254", "" },
        { "a folder of that name", [](auto &d) { fs::create_directory(d.path() / kWordFile); }, 1,
            std::nullopt, "I/O error 21" },
        { "a dangling symlink",
            [](auto &d) { fs::create_symlink(d.path() / "gone", d.path() / kWordFile); }, 1,
            std::nullopt, "File not found" },
        { "missing", [](auto &) {}, 1, std::nullopt, "File not found" },
        // Neither may hold the game: a pipe nobody writes to, a device that never ends.
        { "a named pipe",
            [](auto &d) { ASSERT_EQ(::mkfifo((d.path() / kWordFile).c_str(), 0644), 0); }, 1,
            std::nullopt, "File access denied" },
        { "a symlink to /dev/zero",
            [](auto &d) { fs::create_symlink("/dev/zero", d.path() / kWordFile); }, 1, std::nullopt,
            "File access denied" },
    };

    for (const WordFileCase &c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.lay);
        window.marks[game::Mark::N22] = true; // single game
        window.label = "(before the new game)";
        const int descriptors = reliability::openDescriptors();
        const std::int64_t readBefore = reliability::bytesRead();

        if (c.word) {
            ASSERT_NO_THROW(startGame(c.line));
            EXPECT_TRUE(*c.word == state.HiddenWord)
                << "word of " << state.HiddenWord.size()
                << " bytes: " << testing_support::show(state.HiddenWord.substr(0, 40));
            EXPECT_EQ(state.Pattern, hidden(*c.word));
            EXPECT_TRUE(state.InGame);
        } else {
            try {
                startGame(c.line);
                ADD_FAILURE() << "no error";
            } catch (const platform::IoError &e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
            EXPECT_TRUE(state.HiddenWord.empty());
            EXPECT_TRUE(state.Pattern.empty());
            EXPECT_EQ(window.label, "(before the new game)") << "the label changed";
        }
        EXPECT_EQ(reliability::openDescriptors(), descriptors) << "a descriptor leaked";
        // Proven only where the kernel counts reads, which BadWordFileProbeTest checks.
        EXPECT_LT(reliability::bytesRead() - readBefore,
            (c.word ? std::int64_t(c.word->size()) : 0) + c.reads + (1 << 20))
            << "the pick read more than its lines";

        if (c.word) {
            playEveryLetter();
        } else {
            // The next game, with a good word file, is played as usual.
            lay([](auto &d) { file(d, cp("КОТ\r\n")); });
            ASSERT_NO_THROW(startGame(1));
            EXPECT_EQ(state.HiddenWord, cp("КОТ"));
            playEveryLetter();
        }
    }
    RecordProperty("cases", static_cast<int>(std::size(cases)));
}

// The kernel's read count is what proves that the sparse tail is never read; without it that
// case would prove nothing, so say so rather than pass quietly.
TEST(BadWordFileProbeTest, TheKernelCountsBytesRead)
{
    ASSERT_GE(reliability::bytesRead(), 0) << "/proc/self/io has no rchar on this machine";
}

// A word file that disappears while an until-loss run goes on: the next pick stops with "File
// not found", the label keeps the last pattern, and once the file is back the next key press
// picks a word and the run goes on.
TEST_F(BadWordFileTest, AFileThatVanishesBetweenTwoPicks)
{
    writeWords("А\r\n");
    window.marks[game::Mark::N22] = false; // until loss
    startGame(1);
    ASSERT_EQ(state.HiddenWord, cp("А"));
    removeWords();
    ASSERT_EQ(window.label, "*");

    std::uint8_t key = 0xC0; // А completes the word and asks for the next one
    try {
        game::keyPress(ctx(), key);
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_EQ(e.code(), platform::iocode::FileNotFound);
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_TRUE(state.HiddenWord.empty());
    EXPECT_TRUE(state.Pattern.empty());
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(window.label, "*");

    writeWords("КОТ\r\n");
    random.script = { 0, 0 };
    press(0xC0);
    EXPECT_EQ(state.HiddenWord, cp("КОТ"));
    EXPECT_EQ(state.Pattern, "***");
    EXPECT_TRUE(state.InGame);
}

} // namespace
