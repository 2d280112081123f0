// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace ui {

// A drawing surface with a canvas in the manner of the classic desktop GDI: a current pen
// position, lines that end one pixel short of their end point, ellipses and arcs inside a box
// whose right and bottom edges lie outside the figure, and arcs running counter-clockwise. The
// pen is a solid black line one pixel wide, without smoothing; closed figures are filled with
// the box's own background colour.
//
// The strokes are kept in an image of the box's own, so a repaint of the window shows them
// again; only clear() takes them away.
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

    const QImage &strokes() const { return m_strokes; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage &image();
    template<typename Draw> void draw(Draw &&stroke);

    QImage m_strokes;
    QPoint m_pen;
};

} // namespace ui
