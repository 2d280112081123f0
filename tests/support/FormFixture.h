// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileWriters.h"
#include "FixtureText.h"
#include "TempDir.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

class TForm1;

namespace testing_support {

// cp() for a text of the window's.
inline std::string cp(const QString &text)
{
    return cp(text.toStdString());
}

// A fresh game folder as the working directory, the game state at its start-up values and the
// main window shown and active, as the program starts.
class FormFixture
{
public:
    bool setUp(); // false when the window did not come up
    void tearDown();

    TForm1 *form() const { return m_form; }
    const TempDir &dir() const { return *m_dir; }

    void writeWords(const QString &word) const; // all six word files hold this one word
    void writeScores() const; // both score files at their reset lines
    bool focusLetterBox() const; // Tab from the name box; true when the letter box has the focus
    QImage picture() const; // the 121 x 121 picture as the window shows it

private:
    std::unique_ptr<TempDir> m_dir;
    TForm1 *m_form = nullptr;
};

// A window test whose every test function runs in a FormFixture of its own. A test class with
// more to set up declares its own init(), which calls m_fx.setUp() first.
class FormTest : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    TForm1 *form() const { return m_fx.form(); }
    const TempDir &dir() const { return m_fx.dir(); }

    FormFixture m_fx;
};

inline bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

inline bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// For a test's main, before the application starts: the offscreen platform with the screens
// of `screens` (its JSON list of screens), from a file in `folder`. False when it cannot be
// written.
bool useOffscreenScreens(const QTemporaryDir &folder, const char *screens);

} // namespace testing_support
