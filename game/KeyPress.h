// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Context.h"

#include <cstdint>
#include <string>

namespace game {

// What a typed character is to the rules.
enum class KeyKind : std::uint8_t {
    GameLetter, // one of the 32 letters, in either case
    LatinLetter,
    Digit,
    Yo, // Ё or ё, which the game never takes for Е
    Space,
    Control, // a control code: no typed text
    Other,
};

// What the key did to the word.
enum class KeyEffect : std::uint8_t {
    NoGame, // no game runs: the key is discarded
    NotCounted, // in a game, but no letter of the game
    Repeat, // showing already, or wrong already for this word
    Hit,
    Miss,
};

// How the game stands once the key's end tests have run.
enum class KeyEnd : std::uint8_t {
    None,
    WordDone, // the until-loss run goes on with its next word
    Won,
    Lost,
};

// What one key did, for whoever tells the player about it.
struct KeyOutcome
{
    // The byte as typed; a letter of the game in upper case.
    std::uint8_t key = 0;
    KeyKind kind = KeyKind::Other;
    KeyEffect effect = KeyEffect::NoGame;
    KeyEnd end = KeyEnd::None;
    // This key wrote the score lines kept so far: the one of its own end, or those of a game
    // that ended before it.
    bool lineWritten = false;
    // The word just guessed when the end is WordDone; the state already holds the next one.
    std::string doneWord;
};

// One character typed into the letter box, as a Windows-1251 byte. On return, 0 means the
// character is discarded; any other value is what the box takes (upper case). A failure throws
// and tells nothing: the key's effects stay as far as they went, for the next key to go on. A
// score line that cannot be written fails the key only after the game's end has shown; the line
// stays kept in the state (GameState::KeptLines).
KeyOutcome keyPress(Context ctx, std::uint8_t &key);

} // namespace game
