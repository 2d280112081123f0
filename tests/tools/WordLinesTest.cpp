// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's view of a word file: the lines the game reads (through the game's own splitter,
// whose rules tests/platform tests in one table), what a Ctrl-Z cut or left unread, and the
// lines with every byte kept for the fixer.
#include "tools/WordLines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fixtures write a Ctrl-Z as "^".
std::string withCtrlZ(std::string text)
{
    for (char &c : text) {
        if (c == '^')
            c = 0x1A;
    }
    return text;
}

TEST(WordLinesTest, CountsTheLinesBehindACtrlZAndMarksCutWords)
{
    // The lines view these bytes, so they must outlive the result.
    const std::string bytes = withCtrlZ("AB^C\r\nD\r\n^\r\nE\rF");
    wordtools::WordLines file = wordtools::readWordLines(bytes);
    ASSERT_EQ(file.lines.size(), 2u);
    EXPECT_EQ(file.lines[0].word, "AB");
    EXPECT_TRUE(file.lines[0].cutByCtrlZ);
    EXPECT_FALSE(file.lines[1].cutByCtrlZ);
    EXPECT_EQ(file.unreadLines, 3u) << "the Ctrl-Z line, E and F";
}

// The checker reports a line's real length, so that a line past the game's bound (of which the
// game keeps the first MiB) is still counted whole.
TEST(WordLinesTest, ALineOverTheGamesBoundIsReadWhole)
{
    const std::string longLine((1u << 20) + 10, 'A');
    const std::string bytes = longLine + "\r\nB";
    wordtools::WordLines file = wordtools::readWordLines(bytes);
    ASSERT_EQ(file.lines.size(), 2u);
    EXPECT_EQ(file.lines[0].word.size(), longLine.size());
    EXPECT_EQ(file.lines[1].word, "B");
}

TEST(WordLinesTest, SplitLinesKeepsCtrlZBytes)
{
    std::string bytes = withCtrlZ("A^\r\n^B\n");
    std::vector<std::string> lines;
    for (std::string_view line : wordtools::splitLines(bytes))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string> { withCtrlZ("A^"), withCtrlZ("^B") }));
}

} // namespace
