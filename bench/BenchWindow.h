// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameWindow.h"
#include "platform/Random.h"

#include <string>

namespace bench {

// A window that does nothing, so that a benchmark times the rules alone. The label text is
// kept only so that the optimiser cannot drop the work that produced it.
class NullWindow final : public game::GameWindow
{
public:
    void setLabel(std::string_view text) override { m_label.assign(text); }
    void addMemoLine(std::string_view) override { }
    void clearMemo() override { }
    void clearPicture() override { }
    void moveTo(int, int) override { }
    void lineTo(int, int) override { }
    void ellipse(int, int, int, int) override { }
    void arc(int, int, int, int, int, int, int, int) override { }
    std::string editText() override { return {}; }
    void clearEdit() override { }
    std::string nameText() override { return "Noname"; }
    void hideScoreList() override { }
    bool checked(game::Mark) override { return true; }

    const std::string &label() const { return m_label; }

private:
    std::string m_label;
};

// Always the last value: category 6 and the 254th line, the longest read a pick can make.
class LastDraw final : public platform::RandomSource
{
public:
    unsigned draw(unsigned n) override { return n - 1; }
};

} // namespace bench
