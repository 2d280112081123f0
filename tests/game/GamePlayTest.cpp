// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the fake window: a single game won and lost, an until-loss run over
// several words, and the scores that the 8-bit arithmetic gives.
#include "GameFakes.h"

namespace {

using game::Mark;
using gametest::GameTest;
using testing_support::cp;
using Lines = std::vector<std::string>;

// `distinct` letters from А on, the whole run repeated `times` times.
std::string cycle(int distinct, int times)
{
    std::string word;
    for (int t = 0; t < times; ++t) {
        for (int i = 0; i < distinct; ++i)
            word += static_cast<char>(0xC0 + i);
    }
    return word;
}

// The gallows, then one element of the figure per miss.
const Lines kFigure = { "moveTo 80,100", "lineTo 110,100", "moveTo 95,100", "lineTo 95,10",
    "lineTo 50,10", "lineTo 50,20", // gallows
    "ellipse 40,20,60,40", // head
    "moveTo 50,40", "lineTo 50,70", // body
    "moveTo 50,70", "lineTo 40,100", "moveTo 50,70", "lineTo 60,100", // legs
    "moveTo 50,50", "lineTo 40,80", "moveTo 50,50", "lineTo 60,80", // arms
    "ellipse 45,25,48,28", "ellipse 55,28,52,25", // eyes
    "moveTo 50,25", "lineTo 48,30", "lineTo 50,30", // nose
    "arc 45,25,55,35,46,30,54,30" }; // mouth

// The picture after the gallows and `strokes` more strokes of the figure.
Lines figureUpTo(std::size_t strokes)
{
    return Lines(kFigure.begin(), kFigure.begin() + 6 + static_cast<std::ptrdiff_t>(strokes));
}

TEST_F(GameTest, SingleGameWonWritesRevealsPlusBonus)
{
    writeWords("КОШКА\n");
    dir.write("1.resurs", "Velmorin 40\r\n");
    startGame();
    type("КЫОЖШ");
    EXPECT_EQ(state.Score, 4);
    EXPECT_TRUE(state.InGame);

    type("А");
    EXPECT_EQ(state.Score, 170);
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\nNoname 170\r\n");
    EXPECT_EQ(window.label, "КОШКА");
    EXPECT_EQ(window.edit, cp("А"));

    const std::string shown = window.seen();
    EXPECT_EQ(press(0xC1), 0);
    EXPECT_EQ(window.seen(), shown);
}

TEST_F(GameTest, SingleGameLostAtTheSixthMissShowsTheWord)
{
    writeWords("КОТ\n");
    dir.write("1.resurs", "Velmorin 40\r\n");
    window.name = cp("Игрок Первый");
    startGame();
    type("ОЫЖЭЮЯ");
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\n");

    type("Щ");
    EXPECT_EQ(window.memo, (Lines { "Ы", "ЫЖ", "ЫЖЭ", "ЫЖЭЮ", "ЫЖЭЮЯ", "ЫЖЭЮЯЩ" }));
    EXPECT_EQ(window.picture, figureUpTo(11));
    EXPECT_EQ(window.label, "КОТ");
    EXPECT_EQ(window.edit, cp("Щ"));
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(state.Misses, 6);
    EXPECT_EQ(dir.read("1.resurs"), "Velmorin 40\r\n" + cp("Игрок Первый 1\r\n"));
}

// Misses and the figure carry over from word to word; the memo and the slots start afresh with
// every word, so an old wrong letter counts again. The tenth miss draws the mouth and ends it.
TEST_F(GameTest, UntilLossRunGoesOnOverWordsAndEndsAtTheTenthMiss)
{
    writeWords("КОТ\nДОМ\nЛЕС\n");
    dir.write("2.resurs", "Velmorin 4\r\n");
    window.marks[Mark::N22] = false;
    startGame(1);
    type("ЫЖЭ");

    random.script = { 0, 1 };
    type("КОТ");
    EXPECT_EQ(state.HiddenWord, cp("ДОМ"));
    EXPECT_EQ(state.Score, 1);
    EXPECT_EQ(state.Misses, 3);
    EXPECT_EQ(state.NextWrongSlot, 1);
    EXPECT_EQ(state.WrongLetters, (std::array<std::uint8_t, 10> {}));
    EXPECT_EQ(window.label, "***");
    EXPECT_TRUE(window.memo.empty());
    EXPECT_EQ(window.edit, cp("Т"));

    type("ЫЮЯ");
    EXPECT_EQ(window.memo, (Lines { "Ы", "ЫЮ", "ЫЮЯ" }));
    EXPECT_TRUE(state.InGame);
    random.script = { 0, 2 };
    type("ДОМ");
    EXPECT_EQ(state.HiddenWord, cp("ЛЕС"));
    EXPECT_EQ(state.Score, 2);

    type("ЫЖЭ");
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(dir.read("2.resurs"), "Velmorin 4\r\n");
    type("Ю");
    EXPECT_FALSE(state.InGame);
    EXPECT_EQ(state.Misses, 10);
    EXPECT_EQ(state.NextWrongSlot, 5);
    EXPECT_EQ(dir.read("2.resurs"), "Velmorin 4\r\nNoname 2\r\n");
    EXPECT_EQ(window.label, "ЛЕС");
    EXPECT_EQ(window.memo, (Lines { "Ы", "ЫЖ", "ЫЖЭ", "ЫЖЭЮ" }));
    EXPECT_EQ(window.picture, kFigure);
}

// The single game's score: the reveals, plus 5 x (30 - length) + 10 x (6 - misses), all modulo
// 256. Words of any length are examined whole.
TEST_F(GameTest, SingleGameScoresWrapModulo256)
{
    struct Row
    {
        const char *what;
        std::string word;
        std::string keys;
        std::uint8_t score;
    };
    const Row rows[] = {
        { "5 letters, 2 misses: 5 + 125 + 40", cp("КОШКА"), cp("КЫОЖША"), 170 },
        { "50 letters, 5 misses: 50 - 100 + 10", cycle(25, 2), cp("ЩЪЫЬЭ") + cycle(25, 1), 216 },
        { "40 letters, 5 misses: 40 - 50 + 10", cycle(20, 2), cp("ЩЪЫЬЭ") + cycle(20, 1), 0 },
        { "empty word, a letter is a miss first: 150 + 50", "", cp("К"), 200 },
        { "empty word, a swallowed key: 150 + 60", "", "5", 210 },
        { "spaces only count in the length", "   ", "5", 135 + 60 },
        { "a letter found 50 times scores nothing", cycle(1, 50), cp("А"), 256 - 100 + 60 },
        { "256 letters, examined whole", cycle(32, 8), cycle(32, 1), 150 + 60 },
        { "a letter found 256 times is no miss", cycle(1, 256), cp("А"), 150 + 60 },
        { "300 letters: 44 - 1350 + 60", cycle(20, 15), cycle(20, 1), 34 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        writeWordBytes(row.word + "\r\n");
        dir.write("1.resurs", "");
        startGame();
        typeBytes(row.keys);
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(state.Pattern, state.HiddenWord);
        EXPECT_EQ(state.Score, row.score);
        EXPECT_EQ(dir.read("1.resurs"), "Noname " + std::to_string(row.score) + "\r\n");
    }
}

// One point per completed word, modulo 256: the 256th word brings the score back to 0.
TEST_F(GameTest, UntilLossScoreWrapsAtThe256thWord)
{
    writeWords("А\n");
    window.marks[Mark::N22] = false;
    startGame();
    for (int word = 1; word <= 256; ++word) {
        press(0xC0);
        ASSERT_EQ(state.Score, word % 256) << "after word " << word;
    }
    EXPECT_TRUE(state.InGame);
    EXPECT_EQ(state.Misses, 0);
    EXPECT_EQ(random.asked.size(), 2u + 2u * 256u);
}

} // namespace
