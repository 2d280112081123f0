// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{ }

void Shape::paintEvent(QPaintEvent *)
{
    // Filled rather than stroked: the outline is then the outermost row and column of pixels
    // on every side at any scale of the screen, where a scaled pen would straddle the edges.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, h, Qt::black);
    if (w > 2 && h > 2)
        painter.fillRect(1, 1, w - 2, h - 2, Qt::white);
}

} // namespace ui
