// SPDX-License-Identifier: GPL-3.0-or-later
// One key press from a given state: the key the box takes, the state after it and the window
// operations, in order. Letters are taken only during a game; anything that is not one of the
// 32 upper-case letters after the case mapping is swallowed but still ends with the refresh.
#include "GameFakes.h"

namespace {

using gametest::GameTest;
using testing_support::cp;
using Calls = std::vector<std::string>;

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
    Calls calls;
};

const Calls kRefresh = { "setLabel *****", "editText", "clearEdit" };

const Row kRows[] = {
    { "no game: swallowed, nothing else", { .inGame = false }, 0xCA, 0, "*****", "Ы", 1, 0, {} },
    { "no game, lower case: swallowed", { .inGame = false }, 0xEA, 0, "*****", "Ы", 1, 0, {} },
    { "hit: every position, one point each", {}, 0xCA, 0xCA, "К**К*", "Ы", 1, 2,
        { "setLabel К**К*", "editText", "clearEdit" } },
    { "lower-case hit counts as its upper case", {}, 0xEA, 0xCA, "К**К*", "Ы", 1, 2,
        { "setLabel К**К*", "editText", "clearEdit" } },
    { "я maps onto Я", {}, 0xFF, 0xDF, "*****", "ЫЯ", 2, 0,
        { "memo ЫЯ........", "moveTo 50,40", "lineTo 50,70", "setLabel *****", "editText",
            "clearEdit" } },
    { "а, the first lower-case letter, maps onto А", {}, 0xE0, 0xC0, "****А", "Ы", 1, 1,
        { "setLabel ****А", "editText", "clearEdit" } },
    { "hit in the until-loss game scores nothing", { .gameType = 2 }, 0xCA, 0xCA, "К**К*", "Ы", 1,
        0, { "setLabel К**К*", "editText", "clearEdit" } },
    { "repeat hit: marker, no score and no miss", { .pattern = "К**К*", .score = 2 }, 0xCA, 0xCA,
        "К**К*", "Ы", 1, 2, { "setLabel К**К*", "editText", "clearEdit" } },
    { "new miss: memo line of ten slots, next element", {}, 0xC6, 0xC6, "*****", "ЫЖ", 2, 0,
        { "memo ЫЖ........", "moveTo 50,40", "lineTo 50,70", "setLabel *****", "editText",
            "clearEdit" } },
    { "repeated miss counts nothing", {}, 0xDB, 0xDB, "*****", "Ы", 1, 0, kRefresh },
    { "lower-case repeat of an upper-case miss", {}, 0xFB, 0xDB, "*****", "Ы", 1, 0, kRefresh },
    { "Latin letter swallowed", {}, 'a', 0, "*****", "Ы", 1, 0, kRefresh },
    { "Latin capital swallowed", {}, 'K', 0, "*****", "Ы", 1, 0, kRefresh },
    { "digit swallowed", {}, '5', 0, "*****", "Ы", 1, 0, kRefresh },
    { "space swallowed", {}, ' ', 0, "*****", "Ы", 1, 0, kRefresh },
    { "Backspace swallowed", {}, 0x08, 0, "*****", "Ы", 1, 0, kRefresh },
    { "Enter swallowed", {}, 0x0D, 0, "*****", "Ы", 1, 0, kRefresh },
    { "Ё swallowed", {}, 0xA8, 0, "*****", "Ы", 1, 0, kRefresh },
    { "ё swallowed", {}, 0xB8, 0, "*****", "Ы", 1, 0, kRefresh },
    { "empty E is not emptied again", { .edit = "" }, '5', 0, "*****", "Ы", 1, 0,
        { "setLabel *****", "editText" } },
    { "a space in the word is never hit",
        { .word = "КОТ ДОМ", .pattern = "*** ***", .wrong = "", .misses = 0, .edit = "" }, ' ', 0,
        "*** ***", "", 0, 0, { "setLabel *** ***", "editText" } },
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
        window.calls.clear();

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
        EXPECT_EQ(window.calls, row.calls);
        if (!s.inGame) {
            EXPECT_EQ(window.edit, cp(s.edit));
        }
    }
}

} // namespace
