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

// What the rules say a key did, for the screen reader: its kind, its effect on the word and the
// end it brought, from states that play reaches, failed score lines included.
namespace {

using game::KeyEffect;
using game::KeyEnd;
using game::KeyKind;

struct OutcomeRow
{
    const char *what;
    bool inGame = true;
    std::uint8_t gameType = 1;
    std::string word = cp("КОТ");
    std::string pattern = cp("К**");
    const char *wrong = "Ы";
    std::uint8_t misses = 1;
    bool keptWinLine = false; // a won line that failed to be written
    std::uint8_t typed = 0;
    game::KeyOutcome outcome;
};

game::KeyOutcome did(std::uint8_t key, KeyKind kind, KeyEffect effect, KeyEnd end = KeyEnd::None,
    bool lineWritten = false, std::string doneWord = {})
{
    return { key, kind, effect, end, lineWritten, std::move(doneWord) };
}

std::uint8_t letter(const char *utf8)
{
    return static_cast<std::uint8_t>(cp(utf8)[0]);
}

TEST_F(GameTest, KeyOutcomeFromAGivenState)
{
    const std::uint8_t ka = letter("К");
    const std::uint8_t te = letter("Т");
    const std::uint8_t ya = letter("Я");
    const std::string fifty(50, cp("А")[0]);
    const OutcomeRow rows[] = {
        { .what = "no game: a letter",
            .inGame = false,
            .typed = letter("к"),
            .outcome = did(ka, KeyKind::GameLetter, KeyEffect::NoGame) },
        { .what = "no game: Backspace",
            .inGame = false,
            .typed = 0x08,
            .outcome = did(0x08, KeyKind::Control, KeyEffect::NoGame) },
        { .what = "no game: the kept win line written",
            .inGame = false,
            .pattern = cp("КОТ"),
            .keptWinLine = true,
            .typed = ya,
            .outcome = did(ya, KeyKind::GameLetter, KeyEffect::NoGame, KeyEnd::Won, true) },
        { .what = "hit, in lower case",
            .pattern = cp("***"),
            .typed = letter("о"),
            .outcome = did(letter("О"), KeyKind::GameLetter, KeyEffect::Hit) },
        { .what = "fifty hits are a hit, not a letter showing already",
            .word = fifty + cp("Б"),
            .pattern = std::string(51, '*'),
            .typed = letter("А"),
            .outcome = did(letter("А"), KeyKind::GameLetter, KeyEffect::Hit) },
        { .what = "miss", .typed = ya, .outcome = did(ya, KeyKind::GameLetter, KeyEffect::Miss) },
        { .what = "revealed letter again",
            .typed = ka,
            .outcome = did(ka, KeyKind::GameLetter, KeyEffect::Repeat) },
        { .what = "wrong letter again, in lower case",
            .typed = letter("ы"),
            .outcome = did(letter("Ы"), KeyKind::GameLetter, KeyEffect::Repeat) },
        { .what = "Latin letter",
            .typed = 'q',
            .outcome = did('q', KeyKind::LatinLetter, KeyEffect::NotCounted) },
        { .what = "digit",
            .typed = '7',
            .outcome = did('7', KeyKind::Digit, KeyEffect::NotCounted) },
        { .what = "Ё", .typed = 0xA8, .outcome = did(0xA8, KeyKind::Yo, KeyEffect::NotCounted) },
        { .what = "ё", .typed = 0xB8, .outcome = did(0xB8, KeyKind::Yo, KeyEffect::NotCounted) },
        { .what = "space",
            .typed = ' ',
            .outcome = did(' ', KeyKind::Space, KeyEffect::NotCounted) },
        { .what = "Enter",
            .typed = 0x0D,
            .outcome = did(0x0D, KeyKind::Control, KeyEffect::NotCounted) },
        { .what = "Delete",
            .typed = 0x7F,
            .outcome = did(0x7F, KeyKind::Control, KeyEffect::NotCounted) },
        { .what = "comma",
            .typed = ',',
            .outcome = did(',', KeyKind::Other, KeyEffect::NotCounted) },
        { .what = "win",
            .pattern = cp("КО*"),
            .typed = te,
            .outcome = did(te, KeyKind::GameLetter, KeyEffect::Hit, KeyEnd::Won, true) },
        { .what = "loss",
            .wrong = "ЫЖЭЮЯ",
            .misses = 5,
            .typed = letter("Щ"),
            .outcome = did(letter("Щ"), KeyKind::GameLetter, KeyEffect::Miss, KeyEnd::Lost, true) },
        { .what = "until loss: word done",
            .gameType = 2,
            .pattern = cp("КО*"),
            .typed = te,
            .outcome
            = did(te, KeyKind::GameLetter, KeyEffect::Hit, KeyEnd::WordDone, false, cp("КОТ")) },
        { .what = "until loss: a failed pick retried by a swallowed key",
            .gameType = 2,
            .pattern = cp("КОТ"),
            .typed = ',',
            .outcome
            = did(',', KeyKind::Other, KeyEffect::NotCounted, KeyEnd::WordDone, false, cp("КОТ")) },
        // A failed loss line and then the key that completes the word: the loss is written.
        { .what = "failed loss line, then the word completed",
            .pattern = cp("КО*"),
            .wrong = "ЫЖЭЮЯЩ",
            .misses = 6,
            .typed = te,
            .outcome = did(te, KeyKind::GameLetter, KeyEffect::Hit, KeyEnd::Lost, true) },
        // The count stops at 255 while the loss line keeps failing; a new wrong letter is still
        // a miss.
        { .what = "new wrong letter at 255 misses",
            .wrong = "АБВГДЕЖЗИЙ",
            .misses = 255,
            .typed = ya,
            .outcome = did(ya, KeyKind::GameLetter, KeyEffect::Miss, KeyEnd::Lost, true) },
    };
    // The draws all give the first line: a next word other than the rows' КОТ, so that the word
    // said to be done is the one just completed and never the next.
    writeWords("ДОМ\nКОТ\n");
    testing_support::writeScoreFiles(dir.path());
    for (const OutcomeRow &row : rows) {
        SCOPED_TRACE(row.what);
        state.InGame = row.inGame;
        state.GameType = row.gameType;
        state.HiddenWord = row.word;
        state.Pattern = row.pattern;
        const std::string wrong = cp(row.wrong);
        state.WrongLetters.fill(0);
        std::copy(wrong.begin(), wrong.end(), state.WrongLetters.begin());
        state.NextWrongSlot = static_cast<std::uint8_t>(wrong.size() + 1);
        state.Misses = row.misses;
        state.Score = 0;
        state.KeptLines.clear();
        if (row.keptWinLine)
            state.KeptLines.keep(1, "Noname 198");

        std::uint8_t key = row.typed;
        const game::KeyOutcome out = game::keyPress(ctx(), key);

        EXPECT_EQ(out.key, row.outcome.key);
        EXPECT_EQ(out.kind, row.outcome.kind);
        EXPECT_EQ(out.effect, row.outcome.effect);
        EXPECT_EQ(out.end, row.outcome.end);
        EXPECT_EQ(out.lineWritten, row.outcome.lineWritten);
        EXPECT_EQ(out.doneWord, row.outcome.doneWord);
    }
}

} // namespace
