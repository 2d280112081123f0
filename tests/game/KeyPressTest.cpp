// SPDX-License-Identifier: GPL-3.0-or-later
// One key press from a given state: the key the box takes, the state after it and what the
// window shows. Letters are taken only during a game; anything that is not one of the
// 32 upper-case letters after the case mapping is swallowed but still ends with the refresh.
#include "GameFakes.h"

namespace {

using gametest::GameTest;
using testing_support::cp;
using Lines = std::vector<std::string>;

struct Start
{
    bool inGame = true;
    std::uint8_t gameType = 1;
    const char *word = "КОШКА";
    const char *pattern = "*****";
    const char *wrong = "Ы"; // the filled slots, in order
    std::uint8_t misses = 1;
    std::uint8_t score = 0;
    const char *edit = "Ы"; // E, as left by the previous key
};

struct Row
{
    const char *what;
    Start start;
    std::uint8_t key;
    std::uint8_t keyAfter;
    const char *pattern;
    const char *wrong;
    std::uint8_t misses;
    std::uint8_t score;
    Lines memo; // the memo's lines after the key, from an empty memo
    Lines picture; // the strokes the key drew
};

const Lines kBody = { "moveTo 50,40", "lineTo 50,70" };

const Row kRows[] = {
    { "no game: swallowed, nothing else", { .inGame = false }, 0xCA, 0, "*****", "Ы", 1, 0, {},
        {} },
    { "no game, lower case: swallowed", { .inGame = false }, 0xEA, 0, "*****", "Ы", 1, 0, {}, {} },
    { "hit: every position, one point each", {}, 0xCA, 0xCA, "К**К*", "Ы", 1, 2, {}, {} },
    { "lower-case hit counts as its upper case", {}, 0xEA, 0xCA, "К**К*", "Ы", 1, 2, {}, {} },
    { "я maps onto Я", {}, 0xFF, 0xDF, "*****", "ЫЯ", 2, 0, { "ЫЯ" }, kBody },
    { "а, the first lower-case letter, maps onto А", {}, 0xE0, 0xC0, "****А", "Ы", 1, 1, {}, {} },
    { "hit in the until-loss game scores nothing", { .gameType = 2 }, 0xCA, 0xCA, "К**К*", "Ы", 1,
        0, {}, {} },
    { "repeat hit: marker, no score and no miss", { .pattern = "К**К*", .score = 2 }, 0xCA, 0xCA,
        "К**К*", "Ы", 1, 2, {}, {} },
    { "new miss: memo line of the wrong letters, next element", {}, 0xC6, 0xC6, "*****", "ЫЖ", 2, 0,
        { "ЫЖ" }, kBody },
    { "repeated miss counts nothing", {}, 0xDB, 0xDB, "*****", "Ы", 1, 0, {}, {} },
    { "lower-case repeat of an upper-case miss", {}, 0xFB, 0xDB, "*****", "Ы", 1, 0, {}, {} },
    { "Latin letter swallowed", {}, 'a', 0, "*****", "Ы", 1, 0, {}, {} },
    { "Latin capital swallowed", {}, 'K', 0, "*****", "Ы", 1, 0, {}, {} },
    { "digit swallowed", {}, '5', 0, "*****", "Ы", 1, 0, {}, {} },
    { "space swallowed", {}, ' ', 0, "*****", "Ы", 1, 0, {}, {} },
    { "Backspace swallowed", {}, 0x08, 0, "*****", "Ы", 1, 0, {}, {} },
    { "Enter swallowed", {}, 0x0D, 0, "*****", "Ы", 1, 0, {}, {} },
    { "Ё swallowed", {}, 0xA8, 0, "*****", "Ы", 1, 0, {}, {} },
    { "ё swallowed", {}, 0xB8, 0, "*****", "Ы", 1, 0, {}, {} },
    { "empty E stays empty", { .edit = "" }, '5', 0, "*****", "Ы", 1, 0, {}, {} },
    { "a space in the word is never hit",
        { .word = "КОТ ДОМ", .pattern = "*** ***", .wrong = "", .misses = 0, .edit = "" }, ' ', 0,
        "*** ***", "", 0, 0, {}, {} },
};

TEST_F(GameTest, SingleKeyPressFromAGivenState)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.what);
        const Start &s = row.start;
        state.InGame = s.inGame;
        state.GameType = s.gameType;
        state.HiddenWord = cp(s.word);
        state.Pattern = cp(s.pattern);
        const std::string wrong = cp(s.wrong);
        state.WrongLetters.fill(0);
        std::copy(wrong.begin(), wrong.end(), state.WrongLetters.begin());
        state.NextWrongSlot = static_cast<std::uint8_t>(wrong.size() + 1);
        state.Misses = s.misses;
        state.Score = s.score;
        window.edit = cp(s.edit);
        window.label = "(as before the key)";
        window.memo.clear();
        window.picture.clear();

        std::uint8_t key = row.key;
        game::keyPress(ctx(), key);

        EXPECT_EQ(key, row.keyAfter);
        EXPECT_EQ(state.Pattern, cp(row.pattern));
        const std::string wrongAfter = cp(row.wrong);
        std::array<std::uint8_t, 10> slots {};
        std::copy(wrongAfter.begin(), wrongAfter.end(), slots.begin());
        EXPECT_EQ(state.WrongLetters, slots);
        EXPECT_EQ(state.NextWrongSlot, wrongAfter.size() + 1);
        EXPECT_EQ(state.Misses, row.misses);
        EXPECT_EQ(state.Score, row.score);
        EXPECT_EQ(window.memo, row.memo);
        EXPECT_EQ(window.picture, row.picture);
        // A game refreshes the label and empties the box whatever the key; no game leaves both.
        EXPECT_EQ(window.label, s.inGame ? row.pattern : "(as before the key)");
        EXPECT_EQ(window.edit, s.inGame ? "" : cp(s.edit));
    }
}

} // namespace
