// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Empties the text of a window's title bar. Qt never hands the window system an empty title
// (it puts the program's name there instead), so under X11 the window's name properties are
// set to empty text directly, as soon as the native window exists and before it is first
// shown: the window is not created early for it. Elsewhere nothing is done.
void clearTitleBarText(QWidget *window);

// Asks the X11 window manager, as any client may (the EWMH's _NET_WM_STATE message), to take
// the window out of full screen and out of maximised. Some make a window full screen on their
// own and keep it so while the toolkit believes it normal, which leaves the toolkit nothing to
// undo. Elsewhere nothing is done.
void leaveImposedStates(QWidget *window);

} // namespace ui
