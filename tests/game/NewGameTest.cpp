// SPDX-License-Identifier: GPL-3.0-or-later
// New game: what the window shows after it, the gallows strokes, the state it leaves, and what
// a missing word file leaves of it.
#include "GameFakes.h"

#include "platform/Error.h"

namespace {

using game::Mark;
using gametest::GameTest;
using testing_support::cp;
using Lines = std::vector<std::string>;

const Lines kGallows = { "moveTo 80,100", "lineTo 110,100", "moveTo 95,100", "lineTo 95,10",
    "lineTo 50,10", "lineTo 50,20" };

// Something in every part of the window, as a game before left it, so that what is emptied and
// what is left alone both show.
void fillTheWindow(gametest::RecordingWindow &w)
{
    w.label = "Д*М";
    w.memo = { "Ы" };
    w.picture = { "ellipse 40,20,60,40" };
    w.edit = cp("Ж");
    w.scoreListShown = true;
}

TEST_F(GameTest, NewGameResetsFromTheMarksPicksAWordAndDrawsTheGallows)
{
    writeWords("КОТ\r\nГОРОД ЗОО\r\n");
    fillTheWindow(window);
    startGame(2);

    EXPECT_EQ(window.label, "***** ***");
    EXPECT_TRUE(window.memo.empty());
    EXPECT_EQ(window.picture, kGallows);
    EXPECT_EQ(window.edit, "");
    EXPECT_FALSE(window.scoreListShown);
    EXPECT_EQ(random.asked, (std::vector<unsigned> { 18, 254 }));
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(state.GameType, 1);
    EXPECT_EQ(state.HiddenWord, cp("ГОРОД ЗОО"));
    EXPECT_EQ(state.Pattern, "***** ***");
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Misses, 0);
    EXPECT_EQ(state.NextWrongSlot, 1);
    EXPECT_EQ(state.CategoryCount, 6);
    EXPECT_EQ(state.CategoryOn, (std::array<bool, 6> { true, true, true, true, true, true }));
    EXPECT_EQ(state.WrongLetters, (std::array<std::uint8_t, 10> {}));
}

// A new game during a running one abandons it without a result line and rebuilds everything
// from the marks; N22 alone decides the game type, and the category flags follow menu order.
TEST_F(GameTest, NewGameDuringAGameStartsAfreshFromTheMarks)
{
    writeWords("КОТ\n");
    testing_support::writeScoreFiles(dir.path());
    state.InGame = true;
    state.GameType = 1;
    state.Score = 37;
    state.Misses = 4;
    state.NextWrongSlot = 5;
    state.WrongLetters = { 0xDB, 0xC6, 0xDD, 0xDE };
    window.marks[Mark::N22] = false;
    window.marks[Mark::N6] = false; // category 1
    window.marks[Mark::N10] = false; // category 3

    startGame();

    EXPECT_EQ(state.GameType, 2);
    EXPECT_EQ(state.CategoryOn, (std::array<bool, 6> { false, true, false, true, true, true }));
    EXPECT_EQ(state.CategoryCount, 4);
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.Misses, 0);
    EXPECT_EQ(state.NextWrongSlot, 1);
    EXPECT_EQ(state.WrongLetters, (std::array<std::uint8_t, 10> {}));
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(dir.read("1.resurs"), testing_support::kSingleReset);
    EXPECT_EQ(dir.read("2.resurs"), testing_support::kUntilLossReset);
}

// A missing word file stops the new game inside the pick: everything before it is done (the
// box, the score list, the picture and the memo emptied, the marks read), the label keeps its
// text, no gallows is drawn and no game is left running, also when one ran.
TEST_F(GameTest, NewGameWithoutWordFileStopsBeforeTheGallows)
{
    window.marks[Mark::N22] = false;
    window.marks[Mark::N7] = false; // category 2
    for (bool wasRunning : { false, true }) {
        SCOPED_TRACE(wasRunning ? "during a game" : "no game running");
        fillTheWindow(window);
        state.InGame = wasRunning;
        state.Score = 12;
        state.Misses = 3;
        state.NextWrongSlot = 4;
        state.WrongLetters = { 0xDB, 0xC6, 0xDD };
        state.HiddenWord = cp("ДОМ");
        state.Pattern = cp("Д*М");
        try {
            startGame();
            FAIL() << "no error";
        } catch (const platform::IoError &e) {
            EXPECT_EQ(e.code(), 2);
            EXPECT_STREQ(e.what(), "File not found");
        }
        EXPECT_EQ(window.label, "Д*М");
        EXPECT_TRUE(window.memo.empty());
        EXPECT_TRUE(window.picture.empty());
        EXPECT_EQ(window.edit, "");
        EXPECT_FALSE(window.scoreListShown);
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(state.HiddenWord, "");
        EXPECT_EQ(state.Pattern, "");
        EXPECT_EQ(state.Score, 0);
        EXPECT_EQ(state.Misses, 0);
        EXPECT_EQ(state.NextWrongSlot, 1);
        EXPECT_EQ(state.WrongLetters, (std::array<std::uint8_t, 10> {}));
        EXPECT_EQ(state.GameType, 2);
        EXPECT_EQ(state.CategoryOn, (std::array<bool, 6> { true, false, true, true, true, true }));
        EXPECT_EQ(state.CategoryCount, 5);
    }
}

// Start-up leaves no game running, so keys are refused until the first new game.
TEST_F(GameTest, BeforeTheFirstNewGameEveryKeyIsSwallowed)
{
    fillTheWindow(window);
    const std::string shown = window.seen();
    for (std::uint8_t key : { 0xCA, 0xEA, 0x61, 0x08 }) {
        EXPECT_EQ(press(key), 0);
    }
    EXPECT_EQ(window.seen(), shown);
}

} // namespace
