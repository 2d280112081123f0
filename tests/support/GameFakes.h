// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the game tests: a window that keeps what the rules show on it, a source of
// chance that plays back scripted draws, and a fixture that runs a game in a temporary folder.

#include "FileWriters.h"
#include "FixtureText.h"
#include "TempDir.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/KeyPress.h"
#include "game/NewGame.h"
#include "game/PickWord.h"
#include "platform/Random.h"

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace gametest {

// Keeps what a player would see of the window: the label, the memo's lines, the letter box, the
// strokes on the picture since it was last cleared, and whether the score list is up. Reads and
// calls that change nothing visible (emptying an empty box) leave no trace, so the tests say what
// the window shows rather than how the rules got there. Texts are kept in UTF-8 (see show()).
class RecordingWindow final : public game::GameWindow
{
public:
    std::string label;
    std::vector<std::string> memo; // each line as shown, up to its first 0 byte
    std::vector<std::string> picture; // "moveTo 80,100", "ellipse 40,20,60,40", ...
    std::string edit; // E, in Windows-1251
    bool scoreListShown = false;
    // How many times the label was set, shown or not: the only trace of a refresh whose text is
    // unchanged, for the keys that must fail before any refresh.
    int labelSets = 0;

    std::string name = "Noname"; // LE
    std::map<game::Mark, bool> marks { { game::Mark::N6, true }, { game::Mark::N7, true },
        { game::Mark::N10, true }, { game::Mark::N12, true }, { game::Mark::N8, true },
        { game::Mark::N9, true }, { game::Mark::N22, true } };

    // All of the above in one text, for comparing what was shown before and after.
    std::string seen() const
    {
        std::string out = "label: " + label + "\nmemo:";
        for (const auto &line : memo)
            out += " [" + line + "]";
        out += "\npicture:";
        for (const auto &stroke : picture)
            out += " " + stroke;
        out += "\nbox: " + testing_support::show(edit);
        out += scoreListShown ? "\nscore list shown" : "\nscore list hidden";
        return out;
    }

    void setLabel(std::string_view text) override
    {
        label = testing_support::show(text);
        ++labelSets;
    }
    void addMemoLine(std::string_view line) override
    {
        memo.push_back(testing_support::show(line.substr(0, line.find('\0'))));
    }
    void clearMemo() override { memo.clear(); }
    void clearPicture() override { picture.clear(); }
    void moveTo(int x, int y) override { picture.push_back("moveTo " + xy(x, y)); }
    void lineTo(int x, int y) override { picture.push_back("lineTo " + xy(x, y)); }
    void ellipse(int x1, int y1, int x2, int y2) override
    {
        picture.push_back("ellipse " + xy(x1, y1) + "," + xy(x2, y2));
    }
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        picture.push_back(
            "arc " + xy(x1, y1) + "," + xy(x2, y2) + "," + xy(x3, y3) + "," + xy(x4, y4));
    }
    std::string editText() override { return edit; }
    void clearEdit() override { edit.clear(); }
    std::string nameText() override { return name; }
    void hideScoreList() override { scoreListShown = false; }
    bool checked(game::Mark item) override { return marks.at(item); }

private:
    static std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// Plays back the scripted results in order (0 once the script is used up) and keeps the range
// of every draw asked for.
class ScriptedRandom final : public platform::RandomSource
{
public:
    std::deque<unsigned> script;
    std::vector<unsigned> asked;

    unsigned draw(unsigned n) override
    {
        asked.push_back(n);
        unsigned r = 0;
        if (!script.empty()) {
            r = script.front();
            script.pop_front();
        }
        if (r >= n)
            throw std::logic_error("scripted draw out of range");
        return r;
    }
};

// A game in a fresh working directory, with the state as the program starts it.
class GameTest : public ::testing::Test
{
protected:
    GameTest() { game::startUp(state); }

    game::Context ctx() { return { state, window, random }; }

    // The same lines in all six word files, so that any category gives them.
    void writeWords(std::string_view utf8Lines) { writeWordBytes(testing_support::cp(utf8Lines)); }
    void writeWordBytes(std::string_view bytes)
    {
        testing_support::writeWordFiles(dir.path(), bytes);
    }
    void removeWords() { testing_support::removeWordFiles(dir.path()); }

    // New game on line n of the word files.
    void startGame(unsigned n = 1)
    {
        random.script = { 0, n - 1 };
        game::newGame(ctx());
    }

    // One key as the window hands it over: the key the rules leave is then typed into the box.
    std::uint8_t press(std::uint8_t key)
    {
        game::keyPress(ctx(), key);
        if (key != 0)
            window.edit += static_cast<char>(key);
        return key;
    }
    void type(std::string_view utf8Keys) { typeBytes(testing_support::cp(utf8Keys)); }
    void typeBytes(std::string_view keys)
    {
        for (char k : keys)
            press(static_cast<std::uint8_t>(k));
    }

    testing_support::TempDir dir;
    game::GameState state;
    RecordingWindow window;
    ScriptedRandom random;
};

} // namespace gametest
