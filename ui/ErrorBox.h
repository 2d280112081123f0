// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace ui {

// The application's title: the program file's name without its directory, cut at its first
// full stop, every character after the first in lower case ("viselitsa").
QString applicationTitle(const QString &programFile);
QString applicationTitle();

// An error's message as the box shows it: a full stop appended when the message is not empty
// and its last byte lies above '.' in value.
std::string boxMessage(std::string message);

// What the box says for an error a handler raised: the game's own message, "Out of memory" for a
// failed allocation, never the name of a library's exception class.
std::string errorMessage(const std::exception &error);

// The default error box: modal, the stop icon, a single OK button, the application's title as
// its caption.
void showErrorBox(QWidget *parent, const std::string &message);

// From now on, while a handler waits for a file that another program keeps locked, the mouse
// shows the busy cursor over the game's windows. To show it the wait lets the window system's
// events other than input through once, so a close can arrive inside the handler: see
// waitingForAFile().
void showBusyWhileFilesWait();
// True while a handler waits so; a close that arrives then is for after the handler.
bool waitingForAFile();

// The one way into the window's handlers. An error that `handler` raises ends it where it was
// raised and shows in the error box; then the event loop goes on. True when the handler ran to
// its end.
bool dispatch(QWidget *parent, const std::function<void()> &handler);

} // namespace ui
