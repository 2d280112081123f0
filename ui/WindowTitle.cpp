/*
 * Blanks a window's title on X11 by replacing its name properties with zero-length values over
 * Qt's own connection; elsewhere it does nothing.
 */
#include "WindowTitle.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    // The caller owns the reply, so the atom is copied out before the reply is freed.
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

} // namespace

void clearTitleBarText(QWidget *window)
{
    // Other platforms (offscreen among them) may offer the interface without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Asking for the id creates the native window if there is none yet, so this works before the
    // first show.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    if (utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
            utf8, 8, 0, "");
    // The property changes may sit in xcb's buffer until flushed.
    xcb_flush(connection);
}

} // namespace ui
