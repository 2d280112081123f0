// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "ui/widgets/GameText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ui_test {

std::string bytes(const QString &text)
{
    return ui::toWindows1251(text);
}

void typeKey(QWidget *widget, QChar character, Qt::KeyboardModifiers modifiers)
{
    // Qt numbers its letter keys by the upper-case character, so the key code is taken from that,
    // while the event's text keeps the case: for "ш" the key is 0x0428 and the text stays "ш".
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), modifiers);
}

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        typeKey(widget, c);
}

BoxCatcher::BoxCatcher()
    : m_seen(new SeenBox)
    , m_timer(new QTimer)
{
    m_timer->setInterval(10);
    SeenBox *seen = m_seen;
    QTimer *timer = m_timer;
    // A modal box runs its own event loop, which keeps this timer going while the code that opened
    // it waits. A tick without an active message box changes nothing.
    QObject::connect(m_timer, &QTimer::timeout, [seen, timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen->buttons.append(button->text());
        // Stopped before the box closes, so that a later box is neither recorded nor closed.
        timer->stop();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    m_timer->start();
}

BoxCatcher::~BoxCatcher()
{
    // The timer goes first, as its handler writes to the record.
    delete m_timer;
    delete m_seen;
}

} // namespace ui_test
