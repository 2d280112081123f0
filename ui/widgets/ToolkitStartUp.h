// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Qt ends the program with abort() when it reaches no window system (no display, a display
// that refuses the connection, no usable platform plugin): a core dump and a crash report for
// what is only a failed start. Between these two calls such an end is a plain failure instead:
// Qt's own message on stderr and exit status 1. Other messages pass through unchanged.
void beginToolkitStartUp();
void endToolkitStartUp();

} // namespace ui
