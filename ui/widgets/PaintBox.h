// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace ui {

// A drawing surface with a canvas in the manner of the classic desktop GDI: a current pen
// position, lines that end one pixel short of their end point, ellipses and arcs inside a box
// whose right and bottom edges lie outside the figure, and arcs running counter-clockwise. The
// pen is a solid black line one pixel wide, without smoothing; closed figures are filled with
// the box's own background colour.
//
// The strokes are kept, as shapes in the box's own pixels, and drawn into an image at the
// screen's resolution: on a scaled screen a line is as thick as one pixel of the box, drawn in
// the screen's finer pixels. A repaint of the window shows the kept image again; on a screen of
// another scale the image is drawn anew from the shapes. Only clear() takes them away.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void ellipse(int x1, int y1, int x2, int y2);
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void clear();

    // The kept strokes drawn into an image at the screen's device pixel ratio: what the box shows.
    const QImage &strokeImage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One stroke: the black ink, and for a closed figure the area inside it, filled with the
    // box's background colour.
    struct Stroke
    {
        QPainterPath ink;
        QPainterPath inside;
        QColor fill;
    };

    void add(Stroke stroke);
    void render(QImage &image, const Stroke &stroke) const;

    std::vector<Stroke> m_kept;
    QImage m_strokes;
    QPoint m_pen;
};

} // namespace ui
