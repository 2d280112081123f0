// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintBox.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// The figure's box, given by two opposite corners in any order: the figure covers the pixels
// from the left and top corner up to, not including, the right and bottom one.
QRectF figureBox(int x1, int y1, int x2, int y2)
{
    return QRectF(
        QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

// A line from the pixel `from` towards the pixel `to`, which it leaves out, as an area: along
// the longer axis it runs from the near edge of the first pixel to the near edge of the last,
// and across it, it is one pixel thick, centred on the line between the pixels' centres. At one
// device pixel per pixel this covers the pixels of Bresenham's line; on a finer screen it is
// the same line in the screen's own pixels.
QPainterPath linePath(QPoint from, QPoint to)
{
    QPainterPath path;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return path;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double length = alongX ? dx : dy;
    const double back = length > 0 ? -0.5 : 0.5;
    const QPointF centre(from.x() + 0.5, from.y() + 0.5);
    const auto along = [&](double t) { return centre + QPointF(dx, dy) * (t / length); };
    const QPointF start = along(back);
    const QPointF end = along(length + back);
    const QPointF half = alongX ? QPointF(0, 0.5) : QPointF(0.5, 0);
    path.addPolygon(QPolygonF({ start - half, end - half, end + half, start + half }));
    path.closeSubpath();
    return path;
}

// The inside of an ellipse drawn in `box`: all of the box's ellipse but its outline, which is
// one pixel thick.
QRectF insideBox(const QRectF &box)
{
    return box.adjusted(1, 1, -1, -1);
}

// The outline of the ellipse in `box`: a ring one pixel thick along the inside of the box's
// ellipse.
QPainterPath ringPath(const QRectF &box)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(box);
    const QRectF inside = insideBox(box);
    if (inside.width() > 0 && inside.height() > 0)
        ring.addEllipse(inside);
    return ring;
}

// The angle in degrees, counter-clockwise on the screen from three o'clock, of the ray from
// `centre` through `point`.
double rayDegrees(QPointF centre, QPointF point)
{
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180 / std::numbers::pi;
}

} // namespace

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{ }

void PaintBox::moveTo(int x, int y)
{
    m_pen = { x, y };
}

void PaintBox::lineTo(int x, int y)
{
    const QPoint to(x, y);
    add({ linePath(m_pen, to), {}, {} });
    m_pen = to;
}

void PaintBox::ellipse(int x1, int y1, int x2, int y2)
{
    const QRectF box = figureBox(x1, y1, x2, y2);
    QPainterPath inside;
    if (!insideBox(box).isEmpty())
        inside.addEllipse(insideBox(box));
    add({ ringPath(box), inside, palette().color(QPalette::Window) });
}

void PaintBox::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The ring of the ellipse that the same box gives, cut to the sector between the rays from
    // its centre through the two points, counter-clockwise from the first to the second. Equal
    // rays make the whole ellipse.
    const QRectF box = figureBox(x1, y1, x2, y2);
    const QPointF centre = box.center();
    const double start = rayDegrees(centre, QPointF(x3, y3));
    double span = std::fmod(rayDegrees(centre, QPointF(x4, y4)) - start + 720, 360);
    if (span == 0)
        span = 360;
    const double reach = box.width() + box.height() + 2;
    QPainterPath sector;
    sector.moveTo(centre);
    sector.arcTo(
        QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)), start, span);
    sector.closeSubpath();
    add({ ringPath(box).intersected(sector), {}, {} });
}

void PaintBox::clear()
{
    m_kept.clear();
    m_strokes = QImage();
    update();
}

const QImage &PaintBox::strokeImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(
        int(std::ceil(width() * ratio - 1e-6)), int(std::ceil(height() * ratio - 1e-6)));
    if (m_strokes.isNull() || m_strokes.devicePixelRatio() != ratio || m_strokes.size() != pixels) {
        m_strokes = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_strokes.setDevicePixelRatio(ratio);
        m_strokes.fill(Qt::transparent);
        for (const Stroke &stroke : m_kept)
            render(m_strokes, stroke);
    }
    return m_strokes;
}

void PaintBox::add(Stroke stroke)
{
    m_kept.push_back(std::move(stroke));
    // An image that is still right takes the new stroke; any other is drawn anew when needed.
    if (!m_strokes.isNull() && m_strokes.devicePixelRatio() == devicePixelRatioF())
        render(m_strokes, m_kept.back());
    update();
}

void PaintBox::render(QImage &image, const Stroke &stroke) const
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!stroke.inside.isEmpty())
        painter.fillPath(stroke.inside, stroke.fill);
    painter.fillPath(stroke.ink, Qt::black);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (m_kept.empty())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), strokeImage());
}

void PaintBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_strokes = QImage();
}

} // namespace ui
