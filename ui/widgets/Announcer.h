// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QStatusBar;
class QWidget;

namespace ui {

// Says a text through the screen reader without showing anything. The text is the accessible
// name of a widget that is never shown, whose accessible role is a notification, and each
// text is announced by a show event for it: AT-SPI readers (Orca) speak a notification once
// per such event, after their own echo of the key. The widget sits in a hidden status bar, so
// that Orca speaks the text alone, without the role's name.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // Installs the accessible-interface factory for the notification, once per program; it
    // has to be in place before the accessibility bridge first asks for the widget.
    static void installAccessibleFactory();

    // The hidden status bar becomes a child of `window`.
    explicit Announcer(QWidget *window);

    // Whether anyone hears a text: a screen reader, which the toolkit reaches only while the
    // accessibility bridge is active, or a receiver of said(). Callers build their texts only
    // then, since a text can cost a pass over the whole pattern at every key.
    bool listening() const;

    // An empty text says nothing.
    void say(const QString &text);

signals:
    // Each text as it is said.
    void said(const QString &text);

private:
    QStatusBar *m_bar;
    QWidget *m_notice;
};

} // namespace ui
