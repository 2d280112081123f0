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
    // Only a loss whose line could not be written takes the count this far; stopping at 255
    // keeps that game lost instead of wrapping back into a running one.
    if (s.Misses < 255)
        ++s.Misses;
    // Ten slots only: an eleventh wrong letter for one word still counts but is not kept.
    if (s.NextWrongSlot >= 1 && s.NextWrongSlot <= s.WrongLetters.size()) {
        s.WrongLetters[s.NextWrongSlot - 1] = key;
        ++s.NextWrongSlot;
    }
    // All ten slots, empty ones as 0 bytes; the memo shows the line up to its first 0.
    ctx.window.addMemoLine(std::string(s.WrongLetters.begin(), s.WrongLetters.end()));
    drawFigureElement(ctx.window, s.Misses);
    return true;
}

// At least, not exactly, the loss count: after a failed append the game may have taken further
// misses, and must still end as soon as the line can be written.
bool lost(const GameState &s)
{
    const bool played = s.GameType == facts::kSingleGame || s.GameType == facts::kUntilLossGame;
    return played && s.Misses >= facts::lossCount(s.GameType);
}

void appendResult(Context ctx, const char *fileName)
{
    scores::AppendLine(fileName, scores::resultLine(ctx.window.nameText(), ctx.state.Score));
}

void writeWinLine(Context ctx)
{
    GameState &s = ctx.state;
    scores::AppendLine(facts::scoreFileName(facts::kSingleGame), *s.UnwrittenWinLine);
    s.UnwrittenWinLine.reset();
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
        // The bonus is added and the line composed here once; a line that cannot be written is
        // kept as it is for the next key to try again.
        s.Score = withWinBonus(s);
        s.InGame = false;
        s.UnwrittenWinLine = scores::resultLine(ctx.window.nameText(), s.Score);
        writeWinLine(ctx);
        outcome.end = KeyEnd::Won;
        outcome.lineWritten = true;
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
        if (!s.UnwrittenWinLine)
            return outcome;
        // The game is won: the key only retries its line, and once the line is written the
        // label and the box show what they show after any win.
        writeWinLine(ctx);
        outcome.end = KeyEnd::Won;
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
        appendResult(ctx, facts::scoreFileName(s.GameType));
        s.InGame = false; // only once the line is written, so that the next key retries it
        outcome.end = KeyEnd::Lost;
        outcome.lineWritten = true;
    }
    // Once its loss line is written the game is over: the same key must not also win it (a
    // failed loss line retried by the key that completes the word) or bring the next word.
    if (s.InGame && s.Pattern == s.HiddenWord)
        finishWord(ctx, outcome);

    w.setLabel(s.InGame ? s.Pattern : s.HiddenWord);
    if (!w.editText().empty())
        w.clearEdit();
    return outcome;
}

} // namespace game
