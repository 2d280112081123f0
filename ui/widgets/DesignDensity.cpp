// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDensity.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QMainWindow>

#include <cmath>

namespace ui {

namespace {

// Stretches design pixels by the ratio of measured to designed text height, rounding to the
// nearest pixel.
class Scale
{
public:
    Scale(int measured, int designed)
        : m_measured(measured)
        , m_designed(designed)
    { }

    int operator()(int value) const
    {
        return int(std::lround(double(value) * m_measured / m_designed));
    }

    // Each edge on its own, so that controls that met before still meet.
    QRect operator()(const QRect &r) const
    {
        // At a measured height of 16, x 2 and width 2 give edges 2 and 5, so the width is 3;
        // scaled alone it would be 2, leaving a gap before a neighbour at 4.
        const int left = (*this)(r.x());
        const int top = (*this)(r.y());
        return { left, top, (*this)(r.x() + r.width()) - left, (*this)(r.y() + r.height()) - top };
    }

private:
    int m_measured;
    int m_designed;
};

void scaleProperty(QWidget *widget, const char *name, const Scale &scale)
{
    const QVariant value = widget->property(name);
    // A widget without the property is skipped, or setProperty() would give it one.
    if (value.isValid())
        widget->setProperty(name, scale(value.toInt()));
}

} // namespace

int applyDesignDensity(QMainWindow *form)
{
    const int measured = QFontMetrics(form->font()).height();
    // A height of zero or less would collapse or mirror the form.
    if (measured == kDesignTextHeight || measured <= 0)
        return measured;
    const Scale scale(measured, kDesignTextHeight);

    for (QWidget *control :
        form->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setGeometry(scale(control->geometry()));
    const QList<QWidget *> widgets = [&] {
        QList<QWidget *> all = form->findChildren<QWidget *>();
        // findChildren() leaves out the form itself.
        all.append(form);
        return all;
    }();
    for (QWidget *widget : widgets) {
        scaleProperty(widget, "pixelHeight", scale);
        scaleProperty(widget, "itemHeight", scale);
    }
    // Must follow the loop, because it reads the scaled "pixelHeight".
    applyFormFonts(form);
    return measured;
}

} // namespace ui
