// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedSize.h"

#include "WindowTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

constexpr Qt::WindowStates kImposed = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

FixedSize::Hold FixedSize::holdForPlatform()
{
    // "wayland", and also "wayland-egl" and the like where the player names one.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? Hold::Restore
                                                                                : Hold::Bounds;
}

Qt::WindowFlags FixedSize::windowFlags(Hold hold)
{
    if (hold == Hold::Restore)
        return Qt::Window | Qt::FramelessWindowHint;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

FixedSize::FixedSize(QWidget *window, Hold hold)
    : QObject(window)
    , m_window(window)
    , m_hold(hold)
{
    window->installEventFilter(this);
    watchNativeWindow();
}

void FixedSize::setSize(QSize outer)
{
    m_size = outer;
    if (m_hold == Hold::Bounds) {
        if (m_window->minimumSize() != outer || m_window->maximumSize() != outer)
            m_window->setFixedSize(outer);
        return;
    }
    // The minimum is kept to by the compositor's own resizing; the maximum stays open.
    if (m_window->minimumSize() != outer)
        m_window->setMinimumSize(outer);
    if (!m_imposed && m_window->size() != outer)
        m_window->resize(outer);
}

void FixedSize::watchNativeWindow()
{
    QWindow *native = m_window->windowHandle();
    if (!native || native == m_native)
        return;
    native->installEventFilter(this);
    m_native = native;
}

bool FixedSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            watchNativeWindow();
        return QObject::eventFilter(watched, event);
    }
    // Only what comes from the window system: the program's own requests are no news.
    if (watched != m_native || !event->spontaneous())
        return QObject::eventFilter(watched, event);
    bool answer = false;
    if (event->type() == QEvent::WindowStateChange) {
        m_imposed = static_cast<QWindow *>(m_native)->windowStates() & kImposed;
        answer = m_imposed;
    } else if (event->type() == QEvent::Resize) {
        answer
            = !m_imposed && m_size.isValid() && static_cast<QWindow *>(m_native)->size() != m_size;
    }
    // Answered once the event is over: the compositor's size is taken first, as it must be.
    if (answer && !m_restorePending) {
        m_restorePending = true;
        QTimer::singleShot(0, this, [this] { restore(); });
    }
    return QObject::eventFilter(watched, event);
}

void FixedSize::restore()
{
    m_restorePending = false;
    if (m_hold == Hold::Bounds)
        leaveImposedStates(m_window);
    if (m_imposed) {
        // The window comes back to its own size when the compositor has made it normal.
        m_window->setWindowState(m_window->windowState() & ~kImposed);
        return;
    }
    if (m_size.isValid() && m_window->size() != m_size)
        m_window->resize(m_size);
}

} // namespace ui
