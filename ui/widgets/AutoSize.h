// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

namespace ui {

// The automatic size of a window's client area: whenever one of its controls moves, changes
// its size, or is shown or hidden, the visible controls are moved together so that their
// bounding box starts at the origin, and the client area is made exactly that box's size.
// Hidden controls stay where they are. A move to a screen of another scale fits them anew.
class AutoSize : public QObject
{
    Q_OBJECT

public:
    using Apply = std::function<void(QSize clientSize)>;

    // Watches the direct children of `client`; `apply` sizes the client area.
    AutoSize(QWidget *client, Apply apply);

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_client;
    Apply m_apply;
    bool m_fitting = false;
};

// The smallest length of at least `length` pixels that is a whole number of device pixels at
// `ratio` device pixels per pixel, so that what starts at a device pixel's edge ends on one.
// Where no length up to `length` plus 32 is, `length` itself.
int onDevicePixelEdge(int length, double ratio);

} // namespace ui
