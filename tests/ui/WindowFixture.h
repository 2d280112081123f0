// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <string>

class QWidget;

namespace ui_test {

// The game's bytes for a text written here in UTF-8.
std::string bytes(const QString &text);

// One key with the character that it types, as the keyboard would send it (QTest::keyClicks
// cannot send a character outside Latin-1).
void typeKey(QWidget *widget, QChar character, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(QWidget *widget, const QString &text);

// What a modal message box showed.
struct SeenBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Watches for the next modal message box while it lives; records the box and closes it with its
// OK button, so that the code that opened it goes on.
class BoxCatcher
{
public:
    BoxCatcher();
    ~BoxCatcher();
    BoxCatcher(const BoxCatcher &) = delete;
    BoxCatcher &operator=(const BoxCatcher &) = delete;

    const SeenBox &box() const { return *m_seen; }

private:
    SeenBox *m_seen;
    class QTimer *m_timer;
};

} // namespace ui_test
