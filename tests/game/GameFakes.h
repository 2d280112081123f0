// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared pieces of the game tests: a window that records what the rules do to it, a source of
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

inline const char *markName(game::Mark m)
{
    switch (m) {
    case game::Mark::N6:
        return "N6";
    case game::Mark::N7:
        return "N7";
    case game::Mark::N10:
        return "N10";
    case game::Mark::N12:
        return "N12";
    case game::Mark::N8:
        return "N8";
    case game::Mark::N9:
        return "N9";
    case game::Mark::N22:
        return "N22";
    }
    return "?";
}

// Records every call in order as one string ("setLabel К*Т", "moveTo 80,100", "checked N22").
// Texts are shown in UTF-8; a memo line keeps all its bytes, 0 bytes shown as '.'.
class RecordingWindow final : public game::GameWindow
{
public:
    std::vector<std::string> calls;
    std::string edit; // E, in Windows-1251
    std::string name = "Noname"; // LE
    std::map<game::Mark, bool> marks { { game::Mark::N6, true }, { game::Mark::N7, true },
        { game::Mark::N10, true }, { game::Mark::N12, true }, { game::Mark::N8, true },
        { game::Mark::N9, true }, { game::Mark::N22, true } };

    // Only the strokes on the picture, for following the figure.
    std::vector<std::string> strokes() const
    {
        std::vector<std::string> out;
        for (const auto &c : calls) {
            if (c.starts_with("moveTo") || c.starts_with("lineTo") || c.starts_with("ellipse")
                || c.starts_with("arc"))
                out.push_back(c);
        }
        return out;
    }

    void setLabel(std::string_view text) override
    {
        calls.push_back("setLabel " + testing_support::show(text));
    }
    void addMemoLine(std::string_view line) override
    {
        calls.push_back("memo " + testing_support::show(line));
    }
    void clearMemo() override { calls.push_back("clearMemo"); }
    void clearPicture() override { calls.push_back("clearPicture"); }
    void moveTo(int x, int y) override { calls.push_back("moveTo " + xy(x, y)); }
    void lineTo(int x, int y) override { calls.push_back("lineTo " + xy(x, y)); }
    void ellipse(int x1, int y1, int x2, int y2) override
    {
        calls.push_back("ellipse " + xy(x1, y1) + "," + xy(x2, y2));
    }
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        calls.push_back(
            "arc " + xy(x1, y1) + "," + xy(x2, y2) + "," + xy(x3, y3) + "," + xy(x4, y4));
    }
    std::string editText() override
    {
        calls.push_back("editText");
        return edit;
    }
    void clearEdit() override
    {
        calls.push_back("clearEdit");
        edit.clear();
    }
    std::string nameText() override
    {
        calls.push_back("nameText");
        return name;
    }
    void hideScoreList() override { calls.push_back("hideScoreList"); }
    bool checked(game::Mark item) override
    {
        calls.push_back(std::string("checked ") + markName(item));
        return marks.at(item);
    }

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

    // One key as the window hands it over: the key the box then takes, and E holds it.
    std::uint8_t press(std::uint8_t key)
    {
        game::keyPress(ctx(), key);
        if (key != 0)
            window.edit = std::string(1, static_cast<char>(key));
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
