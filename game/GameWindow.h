// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace game {

// The menu check marks that a new game reads.
enum class Mark { N6, N7, N10, N12, N8, N9, N22 };

// The few window operations the game rules use; the main window implements them, tests record
// them. All text is Windows-1251 bytes. Coordinates are pixels of the 121 x 121 picture.
class GameWindow
{
public:
    virtual ~GameWindow() = default;

    virtual void setLabel(std::string_view text) = 0; // L
    virtual void addMemoLine(std::string_view line) = 0; // M; the line ends at its first 0 byte
    virtual void clearMemo() = 0;
    virtual void clearPicture() = 0; // S: the picture back to a bare white square
    virtual void moveTo(int x, int y) = 0; // PB's canvas
    virtual void lineTo(int x, int y) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual std::string editText() = 0; // E
    virtual void clearEdit() = 0;
    virtual std::string nameText() = 0; // LE
    virtual void hideScoreList() = 0; // LB
    virtual bool checked(Mark item) = 0;
};

} // namespace game
