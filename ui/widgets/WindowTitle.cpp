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
    decltype(&xcb_send_event) sendEvent = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) rootsIterator = nullptr;

    // Empty (every call null) when the library is not loaded. Looked up once: by the first
    // native window the toolkit has long loaded its platform, and with it the library or not.
    static const Xcb &loaded()
    {
        static const Xcb calls = lookUp();
        return calls;
    }

private:
    static Xcb lookUp()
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
        calls.sendEvent = reinterpret_cast<decltype(sendEvent)>(::dlsym(library, "xcb_send_event"));
        calls.getSetup = reinterpret_cast<decltype(getSetup)>(::dlsym(library, "xcb_get_setup"));
        calls.rootsIterator = reinterpret_cast<decltype(rootsIterator)>(
            ::dlsym(library, "xcb_setup_roots_iterator"));
        // The reference NOLOAD took; Qt's own keeps the library loaded.
        ::dlclose(library);
        if (!calls.internAtom || !calls.internAtomReply || !calls.changeProperty || !calls.flush
            || !calls.sendEvent || !calls.getSetup || !calls.rootsIterator)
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

xcb_connection_t *x11Connection();

void clearNow(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    const Xcb &xcb = Xcb::loaded();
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

xcb_connection_t *x11Connection()
{
    // Other platforms (offscreen among them) may offer the interface without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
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

void leaveImposedStates(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    const Xcb &xcb = Xcb::loaded();
    if (!connection || !xcb.flush || !window->internalWinId())
        return;
    const auto stateCookie = askAtom(xcb, connection, "_NET_WM_STATE");
    const auto fullCookie = askAtom(xcb, connection, "_NET_WM_STATE_FULLSCREEN");
    const auto vertCookie = askAtom(xcb, connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const auto horzCookie = askAtom(xcb, connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t state = atom(xcb, connection, stateCookie);
    const xcb_atom_t full = atom(xcb, connection, fullCookie);
    const xcb_atom_t vert = atom(xcb, connection, vertCookie);
    const xcb_atom_t horz = atom(xcb, connection, horzCookie);
    const xcb_screen_t *screen = xcb.rootsIterator(xcb.getSetup(connection)).data;
    if (state == XCB_ATOM_NONE || !screen)
        return;
    // Two states a message; 0 removes them, 1 says a normal program asks.
    const auto ask = [&](xcb_atom_t first, xcb_atom_t second) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window->winId());
        message.type = state;
        message.data.data32[0] = 0;
        message.data.data32[1] = first;
        message.data.data32[2] = second;
        message.data.data32[3] = 1;
        xcb.sendEvent(connection, 0, screen->root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&message));
    };
    ask(full, XCB_ATOM_NONE);
    ask(vert, horz);
    xcb.flush(connection);
}

} // namespace ui
