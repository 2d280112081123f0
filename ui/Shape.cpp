// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{ }

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // An aliased outline covers one pixel more than the rectangle: this one ends on the last
    // row and column.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace ui
