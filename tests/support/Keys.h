// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace testing_support {

// One key with the character that it types, as the keyboard would send it (QTest::keyClicks
// cannot send a character outside Latin-1).
void typeKey(QWidget *widget, QChar character, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(QWidget *widget, const QString &text);

} // namespace testing_support
