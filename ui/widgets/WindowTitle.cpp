// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

void clearNow(QWidget *window)
{
    // Other platforms (offscreen among them) may offer the interface without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Both asked at once: one round trip to the server.
    const auto utf8Cookie = askAtom(connection, "UTF8_STRING");
    const auto nameCookie = askAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, utf8Cookie);
    const xcb_atom_t netName = atom(connection, nameCookie);
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, "");
    xcb_flush(connection);
}

// Clears the title each time the window gets a native window, which Qt names at creation.
class TitleClearer : public QObject
{
public:
    explicit TitleClearer(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WinIdChange
            && m_window->internalWinId())
            clearNow(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

void clearTitleBarText(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created))
        clearNow(window);
    new TitleClearer(window);
}

} // namespace ui
