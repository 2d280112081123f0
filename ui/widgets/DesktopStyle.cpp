// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The size in logical pixels of the pixmap that an icon engine is asked for at `dpr` device
// pixels per logical pixel: until Qt 6.8 the toolkit gave the size in device pixels.
QSize logicalSize(const QSize &size, qreal dpr)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(dpr);
    return size;
#else
    return size / dpr;
#endif
}

// An icon whose images are taken from the style when first drawn, measured or asked for.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(QStyle *style, QStyle::StandardPixmap icon, const QWidget *widget)
        : m_style(style)
        , m_icon(icon)
        , m_widget(widget)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal dpr) override
    {
        return made().pixmap(logicalSize(size, dpr), dpr, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }

    bool isNull() override { return made().isNull(); }

    QString key() const override { return QStringLiteral("viselitsa.deferred"); }

    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_style, m_icon, m_widget);
        copy->m_made = m_made;
        copy->m_isMade = m_isMade;
        return copy;
    }

private:
    const QIcon &made()
    {
        if (!m_isMade) {
            m_isMade = true;
            if (m_style)
                m_made = m_style->standardIcon(m_icon, nullptr, m_widget);
        }
        return m_made;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_icon;
    QPointer<const QWidget> m_widget;
    QIcon m_made;
    bool m_isMade = false;
};

} // namespace

DesktopStyle::DesktopStyle(QStyle *base)
    : QProxyStyle(base)
{ }

QIcon DesktopStyle::standardIcon(
    StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace ui
