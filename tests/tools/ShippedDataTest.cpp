// SPDX-License-Identifier: GPL-3.0-or-later
// The word and score files that ship with the game: six lists of exactly 254 clean words,
// every line ended by CR LF, and the two score files holding their reset lines.
#include "facts/Chance.h"
#include "facts/GameFiles.h"
#include "tools/WordCheck.h"
#include "tools/WordLines.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string readData(const std::string &name)
{
    std::ifstream in(std::string(VISELITSA_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(ShippedDataTest, WordFilesHold254CleanLinesEndedByCrLf)
{
    for (int category = 1; category <= facts::kCategories; ++category) {
        std::string name = facts::wordFileName(category);
        SCOPED_TRACE(name);
        std::string bytes = readData(name);
        EXPECT_TRUE(wordtools::checkWordFile(bytes).empty());
        std::vector<std::string_view> lines = wordtools::splitLines(bytes);
        EXPECT_EQ(lines.size(), facts::kPickableLines);
        std::string rebuilt;
        for (std::string_view line : lines)
            rebuilt.append(line).append("\r\n");
        EXPECT_EQ(rebuilt, bytes) << "every line, the last one too, ends in CR LF and nothing else";
    }
}

TEST(ShippedDataTest, ScoreFilesHoldTheirResetLines)
{
    EXPECT_EQ(readData(facts::scoreFileName(1)), "Velmorin 40\r\n");
    EXPECT_EQ(readData(facts::scoreFileName(2)), "Velmorin 4\r\n");
}

} // namespace
