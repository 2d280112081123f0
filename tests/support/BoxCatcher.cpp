// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace testing_support {

// A timer looks every 10 ms for an active modal message box, records it in m_boxes and closes it;
// it fires inside the box's own event loop, while the code that opened the box waits.
BoxCatcher::BoxCatcher()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        SeenBox &seen = m_boxes.emplaceBack();
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(button->text());
        // A box without an OK button is rejected instead, so that its event loop ends too.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    m_timer.start(10);
}

QStringList BoxCatcher::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_boxes)
        texts.append(box.text);
    return texts;
}

SeenBox BoxCatcher::box() const
{
    return m_boxes.size() == 1 ? m_boxes.front() : SeenBox {};
}

} // namespace testing_support
