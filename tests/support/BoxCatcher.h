// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace testing_support {

// What a modal message box showed.
struct SeenBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// While it lives, records every modal message box that opens, in order, and closes it with its
// OK button, so that the code that opened it goes on: a second box raised by one event shows as
// one more entry instead of a hung test.
class BoxCatcher
{
public:
    BoxCatcher();

    const QList<SeenBox> &boxes() const { return m_boxes; }
    QStringList texts() const;
    // The one box shown; not `seen` when there was none, or more than one.
    SeenBox box() const;

private:
    QList<SeenBox> m_boxes;
    QTimer m_timer;
};

} // namespace testing_support
