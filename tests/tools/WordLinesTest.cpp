// SPDX-License-Identifier: GPL-3.0-or-later
// The checker reads word files line for line as the game does: it must agree with
// platform::TextFile, which the word pick uses, on every line-end and Ctrl-Z rule.
#include "tools/WordLines.h"

#include "platform/TextFile.h"

#include "TempDir.h"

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

std::vector<std::string> readWithTextFile(const std::string &name)
{
    platform::TextFile f(name);
    f.reset();
    std::vector<std::string> lines;
    while (!f.eof())
        lines.push_back(f.readLine());
    f.close();
    return lines;
}

std::vector<std::string> readWithChecker(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const wordtools::WordLine &line : wordtools::readWordLines(bytes).lines)
        lines.emplace_back(line.word);
    return lines;
}

TEST(WordLinesTest, ReadsTheSameLinesAsTheGame)
{
    const char *const fixtures[] = {
        "",
        "\r\n",
        "\n\n",
        "A\r\nB",
        "A\nB\n",
        "A\rB\r\n", // a lone CR ends a line
        "A\n\rB", // LF CR is two line ends
        "A\r\r\nB",
        "A\r\nB\nC\rD",
        "A\r",
        "AB^CD\nE", // a Ctrl-Z inside a line cuts the word
        "AB^\rE",
        "A\n^\nB", // a Ctrl-Z at a line start ends the file
        "^",
        "A\r\n^",
        "^^\n",
    };
    for (const char *fixture : fixtures) {
        std::string bytes = withCtrlZ(fixture);
        testing_support::TempDir dir;
        dir.write("word1.resurs", bytes);
        EXPECT_EQ(readWithChecker(bytes), readWithTextFile("word1.resurs"))
            << testing::PrintToString(bytes);
    }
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

TEST(WordLinesTest, SplitLinesKeepsCtrlZBytes)
{
    std::string bytes = withCtrlZ("A^\r\n^B\n");
    std::vector<std::string> lines;
    for (std::string_view line : wordtools::splitLines(bytes))
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string> { withCtrlZ("A^"), withCtrlZ("^B") }));
}

} // namespace
