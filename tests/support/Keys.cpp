// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keys.h"

#include <QTest>

namespace testing_support {

// Turns characters into key clicks on a widget, one at a time and in order.
void typeKey(QWidget *widget, QChar character, Qt::KeyboardModifiers modifiers)
{
    // Qt numbers letter keys by their capitals: 'a' becomes 0x41, Qt::Key_A.
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), modifiers);
}

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        typeKey(widget, c);
}

} // namespace testing_support
