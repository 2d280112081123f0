// SPDX-License-Identifier: GPL-3.0-or-later
// Line n of a file, starting over at its end: which line it is, and that the file is read at
// most twice however often n goes round it.
#include "platform/ReadLineWrapping.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A file of lines in memory, counting what is read.
struct Lines
{
    std::vector<std::string> lines;
    std::size_t next = 0;
    unsigned reads = 0;
    unsigned resets = 0;

    bool eof() const { return next == lines.size(); }
    void readLine(std::string &line)
    {
        ++reads;
        line = eof() ? "" : lines[next++];
    }
    void reset()
    {
        ++resets;
        next = 0;
    }
};

TEST(ReadLineWrappingTest, TakesLineNStartingOverAtTheEnd)
{
    struct Case
    {
        std::vector<std::string> lines;
        unsigned n;
        std::string word;
        unsigned reads, resets;
    };
    const std::vector<std::string> three { "A", "B", "C" };
    // At n 6 the end meets the last line: no second pass. At n 254, 253 mod 3 = 1: once
    // through, then two lines. An empty line is a line; no lines give no word.
    const Case cases[] = {
        { three, 1, "A", 1, 0 },
        { three, 3, "C", 3, 0 },
        { three, 4, "A", 4, 1 },
        { three, 6, "C", 3, 0 },
        { three, 7, "A", 4, 1 },
        { three, 254, "B", 5, 1 },
        { { "ONE" }, 254, "ONE", 1, 0 },
        { { "", "B" }, 253, "", 3, 1 },
        { {}, 5, "", 0, 0 },
    };
    for (const Case &c : cases) {
        Lines file { c.lines };
        std::string word = "stale";
        platform::readLineWrapping(file, c.n, word);
        EXPECT_EQ(word, c.word) << c.lines.size() << " lines, n " << c.n;
        EXPECT_EQ(file.reads, c.reads) << c.lines.size() << " lines, n " << c.n;
        EXPECT_EQ(file.resets, c.resets) << c.lines.size() << " lines, n " << c.n;
    }
}

} // namespace
