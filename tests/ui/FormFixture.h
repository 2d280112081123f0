// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempDir.h"

#include <QImage>
#include <QString>

#include <memory>
#include <string>

class TForm1;

namespace ui_test {

inline const std::string kSingleReset = "Velmorin 40\r\n";
inline const std::string kUntilLossReset = "Velmorin 4\r\n";

// A fresh game folder as the working directory, the game state at its start-up values and the
// main window shown and active, as the program starts.
class FormFixture
{
public:
    bool setUp(); // false when the window did not come up
    void tearDown();

    TForm1 *form() const { return m_form; }
    const testing_support::TempDir &dir() const { return *m_dir; }

    void writeWords(const QString &word) const; // all six word files hold this one word
    void writeScores() const; // both score files at their reset lines
    bool focusLetterBox() const; // Tab from the name box; true when the letter box has the focus
    QImage picture() const; // the 121 x 121 picture as the window shows it

private:
    std::unique_ptr<testing_support::TempDir> m_dir;
    TForm1 *m_form = nullptr;
};

inline bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

inline bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

} // namespace ui_test
