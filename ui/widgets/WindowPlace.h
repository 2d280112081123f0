// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// Where a top-level window stands: at its place, or, where a window of its size would run past
// the available area of the screen at that place, moved just enough to lie inside it. The place
// is the window's designed position until the window is moved by anyone else (the player, the
// window manager, a move to another screen); then it is where that move put it. So a window that
// widens on a small screen moves in, and narrowed again it goes back to its place.
class WindowPlace : public QObject
{
    Q_OBJECT

public:
    // Watches `window`, whose outer top-left corner belongs at `place`.
    WindowPlace(QWidget *window, QPoint place);

    // To be called whenever the window's size may have changed: a window of a new size is
    // moved to its place, or as near to it as it fits.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPoint m_place;
    QSize m_placedSize; // of the window when it was last placed; none before the first time
    QSize m_placedFrame; // what the window manager's frame added to that size
    QList<QPoint> m_ownMoves; // positions asked for here whose move events may still come
};

// The top-left corner nearest to `place` at which a box of `size` lies inside `area`. A box
// wider or higher than the area has its left or top edge on the area's.
QPoint fitInto(QPoint place, QSize size, const QRect &area);

} // namespace ui
