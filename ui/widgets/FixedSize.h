// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <Qt>

class QWidget;

namespace ui {

// Keeps a top-level window at the one outer size that the program gives it.
//
// Where the window system honours a fixed size (X11), the window is simply given that size as
// its minimum and its maximum. A Wayland compositor may still make any window maximised or
// full screen, and the window must then take the size the compositor names at once, or the
// compositor ends the connection (and with it the game). There the maximum is left open, and
// whatever the compositor does to the size is undone as soon as it arrives: a maximised or
// full-screen window asks to be normal again, and a resized one goes back to its size.
class FixedSize : public QObject
{
public:
    enum class Hold {
        // The window system holds the size: minimum and maximum are both set to it.
        Bounds,
        // The window takes any size it is given and goes back to its own.
        Restore,
    };

    // Restore under Wayland, Bounds everywhere else.
    static Hold holdForPlatform();

    // The top-level flags of a fixed border with no buttons in its title bar. Qt's own title
    // bar on Wayland draws its buttons whatever the flags say, so there it is left out.
    static Qt::WindowFlags windowFlags(Hold hold);

    FixedSize(QWidget *window, Hold hold);

    void setSize(QSize outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchNativeWindow();
    void restore();

    QWidget *m_window;
    Hold m_hold;
    QSize m_size;
    // The window of the window system, whose state and size are the compositor's word.
    QObject *m_native = nullptr;
    // Maximised or full screen, as the compositor last said: until it says otherwise, the
    // window must keep the size it was given.
    bool m_imposed = false;
    bool m_restorePending = false;
};

} // namespace ui
