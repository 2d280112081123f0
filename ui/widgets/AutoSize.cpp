// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoSize.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace ui {

namespace {

QList<QWidget *> controls(QWidget *client)
{
    return client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

} // namespace

AutoSize::AutoSize(QWidget *client, Apply apply)
    : QObject(client)
    , m_client(client)
    , m_apply(std::move(apply))
{
    for (QWidget *control : controls(client))
        control->installEventFilter(this);
}

void AutoSize::fit()
{
    if (m_fitting)
        return;
    // By edges rather than QRect::united, which would pass over a label of no width.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const QList<QWidget *> visible = [&] {
        QList<QWidget *> shown;
        for (QWidget *control : controls(m_client))
            if (!control->isHidden() && !control->isWindow())
                shown.append(control);
        return shown;
    }();
    for (const QWidget *control : visible) {
        const QRect r = control->geometry();
        left = std::min(left, r.x());
        top = std::min(top, r.y());
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    }
    if (visible.isEmpty())
        return;

    m_fitting = true;
    const QPoint shift(-left, -top);
    if (!shift.isNull())
        for (QWidget *control : visible)
            control->move(control->pos() + shift);
    m_apply(QSize(right - left, bottom - top));
    m_fitting = false;
}

bool AutoSize::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        fit();
        break;
    case QEvent::ScreenChangeInternal:
        // Once the move that brought the window to the other screen is done with: a size set
        // in its midst gives way to the size that the move carries.
        QMetaObject::invokeMethod(this, &AutoSize::fit, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

int onDevicePixelEdge(int length, double ratio)
{
    for (int candidate = length; candidate <= length + 32; ++candidate) {
        const double device = candidate * ratio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return candidate;
    }
    return length;
}

} // namespace ui
