// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// A few of the moves made here may be under way at once, the window system telling of each in
// turn; more are not kept.
constexpr qsizetype kOwnMovesKept = 4;

// How much the frame adds to the window's size.
QSize frameOf(const QWidget *window)
{
    return window->frameGeometry().size() - window->size();
}

} // namespace

QPoint fitInto(QPoint place, QSize size, const QRect &area)
{
    // The last left and top edges at which the box still ends inside the area.
    const int lastX = area.left() + area.width() - size.width();
    const int lastY = area.top() + area.height() - size.height();
    return { std::max(area.left(), std::min(place.x(), lastX)),
        std::max(area.top(), std::min(place.y(), lastY)) };
}

WindowPlace::WindowPlace(QWidget *window, QPoint place)
    : QObject(window)
    , m_window(window)
    , m_place(place)
{
    window->installEventFilter(this);
}

void WindowPlace::apply()
{
    const QSize size = m_window->frameGeometry().size();
    if (size == m_placedSize)
        return;
    // The screen under the window's place; a place off every screen goes by the window's own.
    QScreen *screen = QGuiApplication::screenAt(m_place);
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        return;
    m_placedSize = size;
    m_placedFrame = frameOf(m_window);
    const QPoint to = fitInto(m_place, size, screen->availableGeometry());
    if (to == m_window->pos())
        return;
    m_ownMoves.append(to);
    if (m_ownMoves.size() > kOwnMovesKept)
        m_ownMoves.removeFirst();
    m_window->move(to);
}

bool WindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Move) {
        const QPoint now = m_window->pos();
        const qsizetype own = m_ownMoves.indexOf(now);
        if (own >= 0)
            m_ownMoves.remove(0, own + 1);
        else
            m_place = now; // moved by someone else: the window stands there from now on
    }
    // The window manager's frame (its title bar) is known only once it has framed the shown
    // window, and the window was placed without it: placed again, frame and all. Only then: a
    // frame that merely changes (its margins rounded anew on a screen of another scale, while the
    // window moves there) must not bring the window back to the place it is leaving.
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && m_placedSize.isValid() && m_placedFrame.isNull() && !frameOf(m_window).isNull())
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace ui
