// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPress.h"
#include "Figure.h"
#include "PickWord.h"

#include "facts/GameFiles.h"
#include "facts/GameType.h"
#include "facts/Letters.h"
#include "facts/Scoring.h"
#include "platform/Windows1251.h"
#include "scores/Scores.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::uint8_t kRevealedMarker = 50; // the key was already showing in the pattern

// Reveals `key` at every position of the word, however long the word is. The hit count is the
// marker when the key was already showing. The count stops at 255 instead of wrapping, so a
// letter found 256 times is never taken for a miss.
struct Revealed
{
    std::uint8_t hits = 0;
    bool showing = false; // apart from the marker, which 50 real hits would equal
};

Revealed reveal(GameState &s, std::uint8_t key)
{
    Revealed r;
    const std::size_t length = std::min(s.HiddenWord.size(), s.Pattern.size());
    for (std::size_t p = 0; p < length; ++p) {
        if (static_cast<std::uint8_t>(s.Pattern[p]) == key) {
            r.hits = kRevealedMarker;
            r.showing = true;
        } else if (static_cast<std::uint8_t>(s.HiddenWord[p]) == key) {
            if (r.hits < 255)
                ++r.hits;
            s.Pattern[p] = static_cast<char>(key);
        }
    }
    return r;
}

// A wrong letter: counted once per word, stored while a slot is free, shown in the memo and
// drawn as the next figure element. False when it was wrong already for this word.
bool miss(Context ctx, std::uint8_t key)
{
    GameState &s = ctx.state;
    if (std::find(s.WrongLetters.begin(), s.WrongLetters.end(), key) != s.WrongLetters.end())
        return false;
    // A game ends at its loss count, so this is only a guard: the count never wraps back into
    // a running game.
    if (s.Misses < 255)
        ++s.Misses;
    // Ten slots only, which the loss counts never outrun; a letter past them would not be kept.
    if (s.NextWrongSlot >= 1 && s.NextWrongSlot <= s.WrongLetters.size()) {
        s.WrongLetters[s.NextWrongSlot - 1] = key;
        ++s.NextWrongSlot;
    }
    // All ten slots, empty ones as 0 bytes; the memo shows the line up to its first 0.
    ctx.window.addMemoLine(std::string(s.WrongLetters.begin(), s.WrongLetters.end()));
    drawFigureElement(ctx.window, s.Misses);
    return true;
}

// At least, not exactly, the loss count: a game whose misses went past it is lost all the same.
bool lost(const GameState &s)
{
    const bool played = s.GameType == facts::kSingleGame || s.GameType == facts::kUntilLossGame;
    return played && s.Misses >= facts::lossCount(s.GameType);
}

// The game is over: its line is composed here, once, from the name and the score of this moment,
// and kept until it is written.
void endGame(Context ctx)
{
    GameState &s = ctx.state;
    s.InGame = false;
    s.KeptLines.keep(s.GameType, scores::resultLine(ctx.window.nameText(), s.Score));
}

// The single game's win bonus, all in 8-bit arithmetic: long words and many misses lower the
// score, and the sum wraps.
std::uint8_t withWinBonus(const GameState &s)
{
    const auto length = static_cast<std::uint8_t>(s.HiddenWord.size());
    const auto lengthTerm = static_cast<std::uint8_t>(
        facts::kBonusPerLetterShort * static_cast<std::uint8_t>(facts::kLongestWord - length));
    const auto missTerm = static_cast<std::uint8_t>(
        facts::kBonusPerMissLeft * static_cast<std::uint8_t>(facts::kSingleLossCount - s.Misses));
    return static_cast<std::uint8_t>(s.Score + lengthTerm + missTerm);
}

// The word is guessed: the single game ends with its bonus, the until-loss game goes on with the
// next word.
void finishWord(Context ctx, KeyOutcome &outcome)
{
    GameState &s = ctx.state;
    if (s.GameType == facts::kSingleGame) {
        s.Score = withWinBonus(s);
        endGame(ctx);
        outcome.end = KeyEnd::Won;
        return;
    }
    // Said with the outcome once the next word is there. The pick empties the word first, so a
    // pick that failed has left the word completed before it only here.
    if (!s.CompletedWord)
        s.CompletedWord = s.HiddenWord;
    // The point comes with the next word: a pick that fails and is retried adds nothing.
    PickWord(ctx);
    ++s.Score;
    ctx.window.clearMemo();
    s.WrongLetters.fill(0);
    s.NextWrongSlot = 1;
    outcome.end = KeyEnd::WordDone;
    outcome.doneWord = std::move(*s.CompletedWord);
    s.CompletedWord.reset();
}

KeyKind kindOf(std::uint8_t typed)
{
    if (facts::isGuessLetter(facts::upperCase(typed)))
        return KeyKind::GameLetter;
    if ((typed >= 'A' && typed <= 'Z') || (typed >= 'a' && typed <= 'z'))
        return KeyKind::LatinLetter;
    if (typed >= '0' && typed <= '9')
        return KeyKind::Digit;
    if (facts::isYo(typed))
        return KeyKind::Yo;
    if (typed == ' ')
        return KeyKind::Space;
    if (platform::isControlCode(typed))
        return KeyKind::Control;
    return KeyKind::Other;
}

// A letter of the game against the word: shown already, found, or wrong (once per word).
KeyEffect guess(Context ctx, std::uint8_t key)
{
    GameState &s = ctx.state;
    const Revealed r = reveal(s, key);
    if (r.showing)
        return KeyEffect::Repeat;
    if (r.hits == 0)
        return miss(ctx, key) ? KeyEffect::Miss : KeyEffect::Repeat;
    if (r.hits < kRevealedMarker && s.GameType == facts::kSingleGame)
        s.Score = static_cast<std::uint8_t>(s.Score + r.hits);
    return KeyEffect::Hit;
}

} // namespace

KeyOutcome keyPress(Context ctx, std::uint8_t &key)
{
    GameState &s = ctx.state;
    GameWindow &w = ctx.window;

    KeyOutcome outcome;
    outcome.kind = kindOf(key);
    if (outcome.kind == KeyKind::GameLetter)
        key = facts::upperCase(key);
    outcome.key = key;
    if (!s.InGame) {
        key = 0;
        if (s.KeptLines.empty())
            return outcome;
        // The game is over with lines still unwritten: the key only tries them again, and once
        // they are written the label and the box show what they show after any end.
        s.KeptLines.write();
        const bool won = s.GameType == facts::kSingleGame && s.Pattern == s.HiddenWord;
        outcome.end = won ? KeyEnd::Won : KeyEnd::Lost;
        outcome.lineWritten = true;
        w.setLabel(s.HiddenWord);
        if (!w.editText().empty())
            w.clearEdit();
        return outcome;
    }

    if (outcome.kind != KeyKind::GameLetter) {
        key = 0; // swallowed, but the end tests and the refresh still run
        outcome.effect = KeyEffect::NotCounted;
    } else {
        outcome.effect = guess(ctx, key);
    }

    if (lost(s)) {
        endGame(ctx);
        outcome.end = KeyEnd::Lost;
    }
    // A lost game is over: the key that lost it neither wins it nor brings the next word.
    if (s.InGame && s.Pattern == s.HiddenWord)
        finishWord(ctx, outcome);

    w.setLabel(s.InGame ? s.Pattern : s.HiddenWord);
    if (!w.editText().empty())
        w.clearEdit();
    // The end shows before the line is written: a line that fails is kept, and its error box
    // comes up over the game as it ended.
    if (outcome.end == KeyEnd::Won || outcome.end == KeyEnd::Lost) {
        s.KeptLines.write();
        outcome.lineWritten = true;
    }
    return outcome;
}

} // namespace game
