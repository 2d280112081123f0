// SPDX-License-Identifier: GPL-3.0-or-later
// Checked text files: lines read through buffers and holes, and writes that fail loudly.
#include "platform/TextFile.h"
#include "platform/Error.h"

#include "LineCases.h"
#include "TempDir.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::TextFile;

// Reads lines until eof(), as the word pick does.
std::vector<std::string> readAll(const std::string &name)
{
    TextFile f(name);
    f.reset();
    std::vector<std::string> lines;
    while (!f.eof())
        lines.push_back(f.readLine());
    f.close();
    return lines;
}

// The rule cases read through the game's file: the buffered reads, eof() between the lines.
TEST(TextFileTest, ReadsTheLinesOfEveryRuleCaseFromAFile)
{
    for (const linecases::LineCase &c : linecases::lineCases()) {
        if (c.rules.ctrlZ != true || c.rules.maxLineBytes != platform::kMaxLineBytes)
            continue; // the file reads by the game's rules only
        testing_support::TempDir dir;
        dir.write("w", c.content);
        EXPECT_EQ(readAll("w"), c.lines) << c.what;
    }
}

// The bound on a real line: the text past the first MiB is passed over, a Ctrl-Z and the CR
// of its end among it, and the next line follows.
TEST(TextFileTest, KeepsTheFirstMibOfALongerLine)
{
    testing_support::TempDir dir;
    const std::string kept(platform::kMaxLineBytes, '\xC0');
    dir.write("w", kept + std::string(100'000, 'B') + "\x1A" + "C\r" + "\nКОТ\r\n");
    EXPECT_EQ(readAll("w"), (std::vector<std::string> { kept, "КОТ" }));
}

TEST(TextFileTest, ReadsLongLinesWholeAcrossBufferRefills)
{
    testing_support::TempDir dir;
    // Six buffers' worth with its LF, so that the next line starts a buffer and its CR is that
    // buffer's last byte: a CR LF that straddles the edge is still one line end.
    std::string longLine(6 * 16 * 1024 - 1, '\xC0');
    std::string edge(16 * 1024 - 1, 'A');
    dir.write("w", longLine + "\n" + edge + "\r\nB");
    EXPECT_EQ(readAll("w"), (std::vector<std::string> { longLine, edge, "B" }));
}

TEST(TextFileTest, ReadingAtTheEndYieldsEmptyLines)
{
    testing_support::TempDir dir;
    dir.write("w", "A\n");
    TextFile f("w");
    f.reset();
    EXPECT_EQ(f.readLine(), "A");
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(f.readLine(), "");
    EXPECT_EQ(f.readLine(), "");
    f.close();
}

TEST(TextFileTest, OpenFailuresCarryTheMappedError)
{
    testing_support::TempDir dir;
    dir.write("f", "x");
    struct Case
    {
        const char *what;
        void (TextFile::*open)();
        std::string name;
        const char *message;
    };
    const Case cases[] = {
        { "read a missing file", &TextFile::reset, "missing", "File not found" },
        { "append to a missing file", &TextFile::append, "missing", "File not found" },
        { "a file under a file", &TextFile::reset, "f/x", "Invalid filename" },
        { "rewrite in a missing folder", &TextFile::rewrite, "nodir/x", "File not found" },
        { "append to a folder", &TextFile::append, ".", "I/O error 21" },
    };
    for (const auto &c : cases) {
        TextFile f(c.name);
        try {
            (f.*c.open)();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const platform::IoError &e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    EXPECT_FALSE(dir.exists("missing")) << "append must never create the file";
}

TEST(TextFileTest, ReadingAFolderFailsOnTheFirstRead)
{
    testing_support::TempDir dir;
    TextFile f(".");
    f.reset(); // Linux opens a folder for reading; the read is what fails
    EXPECT_THROW(f.eof(), platform::IoError);
}

TEST(TextFileTest, WritesGoOutAtCloseAndAppendKeepsTheContent)
{
    testing_support::TempDir dir;
    TextFile f("s");
    f.rewrite();
    f.write("Velmorin 40");
    f.writeLineEnd();
    f.close();
    EXPECT_EQ(dir.read("s"), "Velmorin 40\r\n");

    dir.write("s", "A 1\r\nB 2"); // last line without its end
    f.append();
    f.write("C 3");
    f.writeLineEnd();
    f.close();
    EXPECT_EQ(dir.read("s"), "A 1\r\nB 2C 3\r\n");
}

TEST(TextFileTest, AFullDiskIsReportedAtClose)
{
    TextFile f("/dev/full");
    f.append();
    f.write("x");
    try {
        f.close();
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_EQ(e.code(), 101);
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_FALSE(f.isOpen());
}

TEST(TextFileTest, OperationsOnAClosedFileFail)
{
    TextFile f("x");
    EXPECT_THROW(f.eof(), platform::IoError);
    EXPECT_THROW(f.write("a"), platform::IoError);
    EXPECT_THROW(f.close(), platform::IoError);
}

} // namespace

// A long line that runs into a hole of a sparse file: the hole's NUL bytes are its text, taken
// without being read, up to the bound; the text after the hole and the next line still follow.
TEST(TextFileTest, ALongLineTakesTheHoleItRunsIntoAsNulBytes)
{
    struct HoleCase
    {
        const char *what;
        std::size_t before, hole; // bytes of text, then of hole
        std::string after;
    };
    const HoleCase cases[] = {
        { "a hole inside the bound", 100'000, 300'000, "BB\r\nКОТ" },
        { "a hole past the bound", 100'000, 8u << 20, "BB\r\nКОТ" },
        { "a hole to the end", 100'000, 8u << 20, "" },
        { "a short line, then a hole", 10, 300'000, "BB\nКОТ" },
    };
    for (const auto &c : cases) {
        testing_support::TempDir dir;
        dir.write("w", std::string(c.before, '\xC0'));
        const std::string name = (dir.path() / "w").string();
        ASSERT_EQ(::truncate(name.c_str(), off_t(c.before + c.hole)), 0);
        if (!c.after.empty()) {
            std::FILE *f = std::fopen(name.c_str(), "ab");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.after.data(), 1, c.after.size(), f);
            std::fclose(f);
        }
        std::string whole = std::string(c.before, '\xC0') + std::string(c.hole, '\0');
        const std::size_t lineEnd = c.after.find_first_of("\r\n");
        whole += c.after.substr(0, lineEnd);
        whole.resize(std::min(whole.size(), platform::kMaxLineBytes));
        std::vector<std::string> expected { whole };
        if (lineEnd != std::string::npos)
            expected.push_back("КОТ");
        EXPECT_EQ(readAll(name), expected) << c.what;
    }
}
