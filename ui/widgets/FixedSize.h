// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <Qt>

class QWidget;

namespace ui {

// Keeps a top-level window at the one outer size that the program gives it.
//
// Where the window system honours a fixed size (X11), the window is given that size as its
// minimum and its maximum. A Wayland compositor may still make any window maximised or full
// screen, and the window must then take the size the compositor names at once, or the
// compositor ends the connection (and with it the game). There the maximum is left open. And
// under either, whatever the window system does to the size is undone as soon as it arrives
// (the X11 window manager of a Wayland compositor maximises a window of a fixed size all the
// same): a maximised or full-screen window asks to be normal again, and a resized one goes
// back to its size.
class FixedSize : public QObject
{
public:
    enum class Hold {
        // Minimum and maximum are both set to the size, and what the window system imposes
        // all the same is undone.
        Bounds,
        // The window takes any size it is given and goes back to its own.
        Restore,
    };

    // Restore under Wayland, Bounds everywhere else.
    static Hold holdForPlatform();

    // The top-level flags of a fixed border with an empty title bar. The close button's flag
    // stays: without it the window managers of GNOME and KDE refuse the desktop's own close
    // (Alt+F4, the overview, the window list), and draw that button because they allow it.
    // Qt's own title bar on Wayland draws its buttons whatever the flags say, so there it is
    // left out (the compositor closes the window all the same).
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
