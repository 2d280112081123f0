// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QStatusBar>

namespace ui {

namespace {

// The widget whose name is the text said. Its own class, so that the factory knows it.
class Notice : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    { }
};

QAccessibleInterface *noticeFactory(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<Notice *>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

void Announcer::installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , m_bar(new QStatusBar(window))
{
    installAccessibleFactory();
    m_bar->setObjectName(QStringLiteral("announcements"));
    m_bar->setSizeGripEnabled(false);
    // Hidden for good: it never takes room, paint or focus in the window.
    m_bar->hide();
    m_notice = new Notice(m_bar);
    m_notice->setObjectName(QStringLiteral("announcement"));
    m_notice->hide();
}

bool Announcer::listening() const
{
    return QAccessible::isActive() || isSignalConnected(QMetaMethod::fromSignal(&Announcer::said));
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty())
        return;
    m_notice->setAccessibleName(text);
    QAccessibleEvent shown(m_notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}

} // namespace ui

#include "Announcer.moc"
