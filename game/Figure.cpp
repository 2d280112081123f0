// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"

#include <array>

namespace game {

namespace {

struct Point
{
    int x;
    int y;
};

enum class Kind { Polyline, Ellipse, Arc };

// One element: a polyline (move to the first point, line to the rest), an ellipse given by two
// corners, or an arc of an ellipse (two corners, then the start and end rays' points).
struct Element
{
    Kind kind;
    std::array<Point, 4> points;
    int count;
};

constexpr std::array<Element, 10> kElements { {
    { Kind::Ellipse, { { { 40, 20 }, { 60, 40 } } }, 2 }, // head
    { Kind::Polyline, { { { 50, 40 }, { 50, 70 } } }, 2 }, // body
    { Kind::Polyline, { { { 50, 70 }, { 40, 100 } } }, 2 }, // leg
    { Kind::Polyline, { { { 50, 70 }, { 60, 100 } } }, 2 }, // leg
    { Kind::Polyline, { { { 50, 50 }, { 40, 80 } } }, 2 }, // arm
    { Kind::Polyline, { { { 50, 50 }, { 60, 80 } } }, 2 }, // arm
    { Kind::Ellipse, { { { 45, 25 }, { 48, 28 } } }, 2 }, // eye
    { Kind::Ellipse, { { { 55, 28 }, { 52, 25 } } }, 2 }, // eye, its corners the other way round
    { Kind::Polyline, { { { 50, 25 }, { 48, 30 }, { 50, 30 } } }, 3 }, // nose
    // mouth: the lower half of the circle, counter-clockwise from the left ray to the right one
    { Kind::Arc, { { { 45, 25 }, { 55, 35 }, { 46, 30 }, { 54, 30 } } }, 4 },
} };

} // namespace

void drawGallows(GameWindow &window)
{
    window.moveTo(80, 100);
    window.lineTo(110, 100);
    window.moveTo(95, 100);
    window.lineTo(95, 10);
    window.lineTo(50, 10);
    window.lineTo(50, 20);
}

void drawFigureElement(GameWindow &window, std::uint8_t misses)
{
    if (misses < 1 || misses > kElements.size())
        return;
    const Element &e = kElements[misses - 1];
    const auto &p = e.points;
    switch (e.kind) {
    case Kind::Polyline:
        window.moveTo(p[0].x, p[0].y);
        for (int i = 1; i < e.count; ++i)
            window.lineTo(p[i].x, p[i].y);
        break;
    case Kind::Ellipse:
        window.ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
    case Kind::Arc:
        window.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
    }
}

} // namespace game
