// SPDX-License-Identifier: GPL-3.0-or-later
// The score files: bytes on disk exactly, resets, and the split for the score list (each of its
// rules in the one table here).
#include "scores/Scores.h"

#include "platform/Error.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::TempDir;
using namespace std::string_literals;

// Runs the score code against real files and compares whole contents, not just parts. Each test
// makes a TempDir, whose folder is the working directory while it lives, so the relative names
// "1.resurs" and "2.resurs" reach the files that dir.write made. Table tests take a fresh folder
// per case, so no case sees another's bytes. Failure tests catch the error to compare its text.
// The last test forks two writers and checks their common file with splitScoreLines and
// resultLine.
struct AppendCase
{
    const char *what;
    std::string before;
    std::string name;
    std::uint8_t score;
    std::string after;
};

TEST(AppendLineTest, WritesTheResultLineByteForByte)
{
    // The name with a NUL needs its length, 7, given: from the bare literal the string would end
    // at "C" and the NUL would never be tested.
    const AppendCase cases[] = {
        { "default name", "", "Noname", 7, "Noname 7\r\n" },
        { "empty name", "", "", 12, " 12\r\n" },
        { "name with spaces", "", "Иван  Петров", 3, "Иван  Петров 3\r\n" },
        { "score 0", "", "A", 0, "A 0\r\n" },
        { "score 255", "", "A", 255, "A 255\r\n" },
        { "keeps what was there", "Velmorin 40\r\n", "B", 9, "Velmorin 40\r\nB 9\r\n" },
        { "continues a last line without its end", "Velmorin 40", "B", 9, "Velmorin 40B 9\r\n" },
        { "line breaks in the name become spaces", "", std::string("A\nB\rC\0D", 7), 1,
            "A B C D 1\r\n" },
        { "other bytes are kept", "", "\xC8\xE2\xE0\xED\x7F", 5, "\xC8\xE2\xE0\xED\x7F 5\r\n" },
    };
    for (const auto &c : cases) {
        TempDir dir;
        // Written even when `before` is empty, because AppendLine refuses a missing file.
        dir.write("1.resurs", c.before);
        // resultLine gives "B 9" without a line end and AppendLine adds the CR LF. It adds none in
        // front, so "Velmorin 40" without its end becomes "Velmorin 40B 9".
        scores::AppendLine("1.resurs", scores::resultLine(c.name, c.score));
        EXPECT_EQ(dir.read("1.resurs"), c.after) << c.what;
    }
}

TEST(AppendLineTest, AMissingFileIsAnErrorAndStaysMissing)
{
    TempDir dir;
    try {
        scores::AppendLine("2.resurs", "Noname 1");
        // FAIL returns from the test, so a call that throws nothing cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.code(), 2);
    }
    // Catches an open that creates the file and only then reports the error.
    EXPECT_FALSE(dir.exists("2.resurs"));
}

// The last write before the game closes: what can be written is, and the scores that still
// cannot be are named, each file's oldest first, with the reason last, and kept no more.
TEST(KeptLinesTest, TheLastWriteNamesTheScoresNotSaved)
{
    TempDir dir;
    // Only the file of game type 2 exists, so one call meets both a write that works and one that
    // fails.
    dir.write("2.resurs", "");
    scores::KeptLines kept;
    kept.keep(1, "Noname 198");
    kept.keep(2, "Noname 3");
    kept.keep(1, "Другой 0");
    try {
        kept.writeBeforeExit();
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_STREQ(
            e.what(), "The scores \"Noname 198\", \"Другой 0\" were not saved. File not found");
        EXPECT_EQ(e.code(), 2);
    }
    // The failure on "1.resurs" must not keep the other file's line from being written.
    EXPECT_EQ(dir.read("2.resurs"), "Noname 3\r\n");
    EXPECT_TRUE(kept.empty());
    // "1.resurs" is still missing, so this would throw again if the failed lines had been kept.
    EXPECT_NO_THROW(kept.writeBeforeExit());
}

TEST(ResetTest, LeavesExactlyTheDefaultLine)
{
    struct Case
    {
        int gameType;
        const char *file;
        const char *before; // nullptr: the file is missing
        std::string after;
    };
    // The old contents are longer than the default line (15 bytes against 13, 41 against 12), so a
    // reset that overwrites without truncating would leave a tail and fail.
    const Case cases[] = {
        { 1, "1.resurs", nullptr, "Velmorin 40\r\n" },
        { 1, "1.resurs", "A 1\r\nB 2\r\nC 3\r\n", "Velmorin 40\r\n" },
        { 2, "2.resurs", nullptr, "Velmorin 4\r\n" },
        { 2, "2.resurs", "a much longer line than the default one\r\n", "Velmorin 4\r\n" },
    };
    for (const auto &c : cases) {
        TempDir dir;
        if (c.before)
            dir.write(c.file, c.before);
        scores::resetScoreFile(c.gameType);
        EXPECT_EQ(dir.read(c.file), c.after) << c.file << (c.before ? " full" : " missing");
    }
}

TEST(ResetTest, AFullDiskIsReported)
{
    TempDir dir;
    // Linux's /dev/full opens normally but fails every write for lack of space. The link puts it
    // under the name that the reset opens; without it the reset would simply create a file and
    // succeed.
    ASSERT_EQ(::symlink("/dev/full", "1.resurs"), 0);
    try {
        scores::resetScoreFile(1);
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
}

TEST(SplitScoreLinesTest, FollowsTheListRules)
{
    using Lines = std::vector<std::string>;
    struct Case
    {
        const char *what;
        std::string content;
        Lines lines;
    };
    // A line end closes the line before it and opens none after it, so "\r\n" is one empty line
    // while an empty file has none. Contents with a NUL carry their length, or an `s` suffix, so
    // that the bytes after it reach the splitter.
    const Case cases[] = {
        { "CR LF", "A 1\r\nB 2\r\n", { "A 1", "B 2" } },
        { "lone CR", "A\rB", { "A", "B" } },
        { "lone LF", "A\nB\n", { "A", "B" } },
        { "LF CR is two line ends", "A\n\rB", { "A", "", "B" } },
        { "CR CR is two line ends", "A\r\rB", { "A", "", "B" } },
        { "empty line inside", "A\r\n\r\nB", { "A", "", "B" } },
        { "no line end at the end", "A\r\nB", { "A", "B" } },
        { "a line end alone", "\r\n", { "" } },
        { "NUL ends the content", std::string("A\r\nB\0C\r\nD", 9), { "A", "B" } },
        { "NUL first", std::string("\0A", 2), {} },
        { "empty file", "", {} },
        { "high bytes kept", "\xC0\xFF 9", { "\xC0\xFF 9" } },
        // Odd bytes that a score file may hold.
        { "lone CRs", "A 1\rB 2\rC 3", { "A 1", "B 2", "C 3" } },
        { "NUL cuts the rest", "A 1\r\nB\0 2\r\nC 3\r\n"s, { "A 1", "B" } },
        { "NUL, then lone CRs", "\r\r\0\r"s, { "", "" } },
        { "only a NUL", "\0"s, {} },
        { "high bytes", "\xFF\x98\x80 255\r\n", { "\xFF\x98\x80 255" } },
        { "Ctrl-Z is text", "A\x1A 1\r\n\x1A", { "A\x1A 1", "\x1A" } },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scores::splitScoreLines(c.content), c.lines) << c.what;
        // The file is read in chunks: a cut anywhere, also between the CR and LF of one line
        // end, gives the same items; and items cut to one byte are the lines' first bytes.
        for (std::size_t at = 0; at <= c.content.size(); ++at) {
            scores::ScoreLineSplitter splitter;
            // A false from the first feed ends the feeding; finish must give the full list then
            // too.
            if (splitter.feed(std::string_view(c.content).substr(0, at)))
                splitter.feed(std::string_view(c.content).substr(at));
            EXPECT_EQ(splitter.finish(), c.lines) << c.what << ", cut at " << at;
        }
        Lines firstBytes;
        // An empty line stays an empty item, as substr(0, 1) of "" is "": the limit shortens lines
        // and drops none.
        for (const std::string &line : c.lines)
            firstBytes.push_back(line.substr(0, 1));
        EXPECT_EQ(scores::splitScoreLines(c.content, 1), firstBytes) << c.what;
        // And the list, which reads the file, shows the same.
        TempDir dir;
        dir.write("1.resurs", c.content);
        EXPECT_EQ(scores::loadScoreLines("1.resurs"), c.lines) << c.what;
    }
}

TEST(LoadScoreLinesTest, ReadsTheWholeFile)
{
    TempDir dir;
    dir.write("1.resurs", "Velmorin 40\r\nNoname 7");
    // The last line has no line end and must still be listed.
    EXPECT_EQ(scores::loadScoreLines("1.resurs"),
        (std::vector<std::string> { "Velmorin 40", "Noname 7" }));
}

TEST(LoadScoreLinesTest, AMissingFileNamesItsFullPath)
{
    TempDir dir;
    try {
        scores::loadScoreLines("2.resurs");
        FAIL() << "no error";
    } catch (const platform::FileOpenError &e) {
        // The call gets a relative name, but the message must show the folder as well.
        EXPECT_EQ(std::string(e.what()),
            "Cannot open file \"" + (dir.path() / "2.resurs").string()
                + "\". No such file or directory");
    }
}

TEST(LoadScoreLinesTest, AFolderIsAFileOpenError)
{
    TempDir dir;
    // Linux lets a folder be opened for reading and fails only the read, so that later failure
    // must come out as the same error type.
    ASSERT_EQ(::mkdir("1.resurs", 0755), 0);
    EXPECT_THROW(scores::loadScoreLines("1.resurs"), platform::FileOpenError);
}

// Two copies of the game finishing games in one folder at once must not tear lines.
TEST(ConcurrentAppendTest, TwoProcessesNeverTearALine)
{
    TempDir dir;
    // Made before the fork, since AppendLine does not create it.
    dir.write("2.resurs", "");
    constexpr int kLines = 1000;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        // The child must leave through _exit on both paths: returning or throwing would run the
        // TempDir destructor and the rest of the test program in a second process.
        if (children[child] == 0) {
            const std::string name = child == 0 ? "Первый игрок" : "Second";
            try {
                // The score wraps at 256: i = 256 writes 0 and i = 999 writes 231.
                for (int i = 0; i < kLines; ++i)
                    scores::AppendLine("2.resurs", scores::resultLine(name, std::uint8_t(i)));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        // Both writers must have ended before the file is read. The exit status is how an
        // exception in a child reaches this process.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string content = dir.read("2.resurs");
    // Checked on the raw bytes, because splitting gives the same lines with or without the last
    // line end.
    ASSERT_EQ(content.substr(content.size() - 2), "\r\n");
    std::vector<std::string> lines = scores::splitScoreLines(content);
    ASSERT_EQ(lines.size(), 2u * kLines);
    int counts[2] = { 0, 0 };
    int next[2] = { 0, 0 };
    for (const auto &line : lines) {
        // Whatever does not start with "Second " counts as the first writer's, so a torn line also
        // reaches the comparison below and fails there.
        int who = line.rfind("Second ", 0) == 0 ? 1 : 0;
        const std::string name = who == 0 ? "Первый игрок" : "Second";
        // Each writer's lines arrive whole and in its own order.
        ASSERT_EQ(line, scores::resultLine(name, std::uint8_t(next[who]))) << "torn line";
        ++next[who];
        ++counts[who];
    }
    EXPECT_EQ(counts[0], kLines);
    EXPECT_EQ(counts[1], kLines);
}

} // namespace
