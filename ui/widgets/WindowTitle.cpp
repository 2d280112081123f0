// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace ui {

namespace {

// The few calls of libxcb the title needs, taken from the copy that Qt's X11 platform has
// loaded: the game does not link the library, so a start does not look up the toolkit's
// symbols in it first, and a start on another platform never loads it.
struct Xcb
{
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    // Empty (every call null) when the library is not loaded.
    static Xcb loaded()
    {
        Xcb calls;
        void *library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return calls;
        calls.internAtom
            = reinterpret_cast<decltype(internAtom)>(::dlsym(library, "xcb_intern_atom"));
        calls.internAtomReply = reinterpret_cast<decltype(internAtomReply)>(
            ::dlsym(library, "xcb_intern_atom_reply"));
        calls.changeProperty
            = reinterpret_cast<decltype(changeProperty)>(::dlsym(library, "xcb_change_property"));
        calls.flush = reinterpret_cast<decltype(flush)>(::dlsym(library, "xcb_flush"));
        // The reference NOLOAD took; Qt's own keeps the library loaded.
        ::dlclose(library);
        if (!calls.internAtom || !calls.internAtomReply || !calls.changeProperty || !calls.flush)
            return {};
        return calls;
    }
};

xcb_intern_atom_cookie_t askAtom(const Xcb &xcb, xcb_connection_t *connection, const char *name)
{
    return xcb.internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(const Xcb &xcb, xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb.internAtomReply(connection, cookie, nullptr);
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
    const Xcb xcb = Xcb::loaded();
    if (!connection || !xcb.flush)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Both asked at once: one round trip to the server.
    const auto utf8Cookie = askAtom(xcb, connection, "UTF8_STRING");
    const auto nameCookie = askAtom(xcb, connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(xcb, connection, utf8Cookie);
    const xcb_atom_t netName = atom(xcb, connection, nameCookie);
    xcb.changeProperty(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE)
        xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, "");
    xcb.flush(connection);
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
