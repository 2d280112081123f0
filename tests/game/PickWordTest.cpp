// SPDX-License-Identifier: GPL-3.0-or-later
// The word pick: which category a draw leads to, which line of the word file becomes the word,
// the pattern shown for it, and what a missing word file leaves behind.
#include "GameFakes.h"

#include "platform/Error.h"

#include <array>

namespace {

using gametest::GameTest;
using testing_support::cp;

class PickWordTest : public GameTest
{
protected:
    void enable(std::string_view categories)
    {
        state.CategoryOn.fill(false);
        state.CategoryCount = 0;
        for (char c : categories) {
            state.CategoryOn[c - '1'] = true;
            ++state.CategoryCount;
        }
    }
    // Picks with the category draw r (1 to 18) and the line draw n (1 to 254).
    void pick(unsigned r, unsigned n)
    {
        random.script = { r - 1, n - 1 };
        game::PickWord(ctx());
    }
};

// For each set of enabled categories, the category picked for the draws r = 1 to 18. Category
// 6 is the fallback of the forward search, so an enabled category can be out of reach.
TEST_F(PickWordTest, CategoryForEveryDrawFollowsCapAndForwardSearch)
{
    struct Row
    {
        const char *enabled;
        const char *pickedForR1To18;
    };
    // With 12345, 5 gets 1/3 and 6 never; with 12346, 6 gets 1/3; with 23456, 6 never; 3456 is
    // the worked example (r = 8 gives 3, r = 18 gives 4); with 24, 4 never; with nothing
    // enabled, category 6.
    const Row rows[] = {
        { "123456", "123456123456123456" },
        { "12345", "123455123455123455" },
        { "12346", "123466123466123466" },
        { "23456", "223455223455223455" },
        { "3456", "333444333444333444" },
        { "126", "126666126666126666" },
        { "256", "225555225555225555" },
        { "16", "166666166666166666" },
        { "24", "222222222222222222" },
        { "2", "222222222222222222" },
        { "5", "555555555555555555" },
        { "6", "666666666666666666" },
        { "", "666666666666666666" },
    };
    for (int c = 1; c <= 6; ++c)
        dir.write(testing_support::wordFile(c), std::to_string(c) + "\r\n");

    for (const Row &row : rows) {
        for (unsigned r = 1; r <= 18; ++r) {
            SCOPED_TRACE(std::string("enabled ") + row.enabled + ", r = " + std::to_string(r));
            enable(row.enabled);
            random.asked.clear();
            pick(r, 1);
            EXPECT_EQ(state.HiddenWord, std::string(1, row.pickedForR1To18[r - 1]));
            EXPECT_EQ(random.asked, (std::vector<unsigned> { 18, 254 }));
        }
    }
}

// Reading wraps round at the end of the file, so the word is line ((n - 1) mod L) + 1 whatever
// the line ends; Ctrl-Z at a line start ends the file and one inside a line ends the word.
TEST_F(PickWordTest, LineDrawPicksLineModuloTheLinesOfTheFile)
{
    struct Row
    {
        const char *what;
        std::string content;
        unsigned n;
        std::string word;
    };
    std::string hundred, threeHundred;
    for (int i = 1; i <= 100; ++i)
        hundred += std::to_string(i) + "\n";
    for (int i = 1; i <= 300; ++i)
        threeHundred += std::to_string(i) + "\r\n";
    const std::string longLine(5000, '\xCA');

    const Row rows[] = {
        { "LF, first line", cp("КОТ\nДОМ\nЛЕС\n"), 1, cp("КОТ") },
        { "LF, third line", cp("КОТ\nДОМ\nЛЕС\n"), 3, cp("ЛЕС") },
        { "LF, wraps once", cp("КОТ\nДОМ\nЛЕС\n"), 5, cp("ДОМ") },
        { "LF, last draw", cp("КОТ\nДОМ\nЛЕС\n"), 254, cp("ДОМ") },
        { "CR LF", cp("КОТ\r\nДОМ\r\nЛЕС\r\n"), 3, cp("ЛЕС") },
        { "CR LF, wraps", cp("КОТ\r\nДОМ\r\nЛЕС\r\n"), 5, cp("ДОМ") },
        { "mixed", cp("КОТ\r\nДОМ\nЛЕС\r\n"), 2, cp("ДОМ") },
        { "mixed, wraps", cp("КОТ\r\nДОМ\nЛЕС\r\n"), 6, cp("ЛЕС") },
        { "lone CR ends a line", cp("КОТ\rДОМ\nЛЕС"), 2, cp("ДОМ") },
        { "no final line end, read whole", cp("КОТ\nДОМ\nЛЕС"), 3, cp("ЛЕС") },
        { "no final line end, no extra line", cp("КОТ\nДОМ\nЛЕС"), 4, cp("КОТ") },
        { "final line end adds no line", cp("КОТ\nДОМ\nЛЕС\n"), 4, cp("КОТ") },
        { "empty line in the middle", cp("КОТ\n\nЛЕС\n"), 2, "" },
        { "line after the empty one", cp("КОТ\n\nЛЕС\n"), 3, cp("ЛЕС") },
        { "Ctrl-Z at a line start ends the file", cp("КОТ\nДОМ\n\x1AЛЕС\nСАД\n"), 3, cp("КОТ") },
        { "Ctrl-Z file, wraps over two lines", cp("КОТ\nДОМ\n\x1AЛЕС\nСАД\n"), 4, cp("ДОМ") },
        { "Ctrl-Z inside a line ends the word", cp("КО\x1AТ\nДОМ\n"), 1, cp("КО") },
        { "rest of that line skipped", cp("КО\x1AТ\nДОМ\n"), 2, cp("ДОМ") },
        { "one line, any draw", cp("КОТ"), 254, cp("КОТ") },
        { "100 lines", hundred, 254, "54" },
        { "300 lines, last reachable", threeHundred, 254, "254" },
        { "no limit on line length", longLine + "\n", 1, longLine },
        { "empty file", "", 7, "" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        dir.write("word1.resurs", row.content);
        enable("1");
        pick(1, row.n);
        EXPECT_EQ(state.HiddenWord, row.word);
        EXPECT_EQ(state.Pattern.size(), row.word.size());
    }
}

// The pattern hides every character but the space, and is what the label shows.
TEST_F(PickWordTest, PatternShowsSpacesAndHidesEverythingElse)
{
    struct Row
    {
        const char *word;
        const char *pattern;
    };
    const Row rows[] = {
        { "ГОРОД ЗОО", "***** ***" },
        { " КОТ  ", " ***  " },
        { "Ёж-5", "****" },
        { "", "" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.word);
        dir.write("word1.resurs", cp(row.word) + "\r\n");
        enable("1");
        window.label = "(before the pick)";
        gametest::RecordingWindow shown = window;
        shown.label = row.pattern;
        pick(1, 1);
        EXPECT_EQ(state.HiddenWord, cp(row.word));
        EXPECT_EQ(state.Pattern, row.pattern);
        EXPECT_EQ(window.seen(), shown.seen());
    }
}

// A missing word file: "File not found" at the open, before the line draw; the old word is
// gone and the label is left alone.
TEST_F(PickWordTest, MissingWordFileEmptiesTheWordAndLeavesTheLabel)
{
    dir.write("word1.resurs", cp("КОТ\n"));
    enable("2");
    state.HiddenWord = cp("ДОМ");
    state.Pattern = cp("Д*М");
    window.label = "Д*М";
    const std::string shown = window.seen();
    try {
        pick(2, 1);
        FAIL() << "no error";
    } catch (const platform::IoError &e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(state.HiddenWord, "");
    EXPECT_EQ(state.Pattern, "");
    EXPECT_EQ(window.seen(), shown);
    EXPECT_EQ(random.asked, (std::vector<unsigned> { 18 }));
}

} // namespace
