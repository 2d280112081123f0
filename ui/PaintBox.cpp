// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// The figure's box, given by two opposite corners in any order. The right and bottom edges lie
// just outside the figure, so the box is one pixel smaller than Qt's outline would make it.
QRect figureBox(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    return { left, top, std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1 };
}

// The angle, in Qt's sixteenths of a degree counted counter-clockwise from three o'clock, at
// which the ray from the centre of `box` through `point` meets the ellipse. Qt places arc
// angles on the ellipse's parameter, so the ray's angle is taken to it.
int rayAngle(const QRectF &box, QPointF point)
{
    const QPointF centre = box.center();
    const double dx = point.x() - centre.x();
    const double dy = centre.y() - point.y();
    const double a = box.width() / 2;
    const double b = box.height() / 2;
    const double t = std::atan2(dy * a, dx * b);
    return static_cast<int>(std::lround(t * 180 / std::numbers::pi * 16));
}

} // namespace

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{ }

QImage &PaintBox::image()
{
    if (m_strokes.isNull()) {
        m_strokes = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_strokes.fill(Qt::transparent);
    }
    return m_strokes;
}

template<typename Draw> void PaintBox::draw(Draw &&stroke)
{
    {
        QPainter painter(&image());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(palette().color(QPalette::Window));
        stroke(painter);
    }
    update();
}

void PaintBox::moveTo(int x, int y)
{
    m_pen = { x, y };
}

void PaintBox::lineTo(int x, int y)
{
    // Bresenham's line, its end point left out: the next line from there draws it. Qt's own
    // lines either keep the end point or, with a flat cap, may drop the start instead.
    QImage &canvas = image();
    const QPoint to(x, y);
    QPoint p = m_pen;
    const int dx = std::abs(to.x() - p.x());
    const int dy = -std::abs(to.y() - p.y());
    const int sx = p.x() < to.x() ? 1 : -1;
    const int sy = p.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    while (p != to) {
        if (canvas.rect().contains(p))
            canvas.setPixel(p, qRgb(0, 0, 0));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += sy;
        }
    }
    m_pen = to;
    update();
}

void PaintBox::ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = figureBox(x1, y1, x2, y2);
    draw([&](QPainter &painter) { painter.drawEllipse(box); });
}

void PaintBox::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const QRect box = figureBox(x1, y1, x2, y2);
    const QRectF area(
        QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    const int start = rayAngle(area, QPointF(x3, y3));
    int span = rayAngle(area, QPointF(x4, y4)) - start;
    // Counter-clockwise from the start ray to the end ray; equal rays make a full ellipse.
    constexpr int kFull = 360 * 16;
    span = ((span % kFull) + kFull) % kFull;
    if (span == 0)
        span = kFull;
    draw([&](QPainter &painter) { painter.drawArc(box, start, span); });
}

void PaintBox::clear()
{
    m_strokes = QImage();
    update();
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    if (m_strokes.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_strokes, event->rect());
}

void PaintBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_strokes.isNull())
        return;
    QImage kept(event->size(), QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QPainter(&kept).drawImage(0, 0, m_strokes);
    m_strokes = kept;
}

} // namespace ui
