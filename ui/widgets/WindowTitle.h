// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Empties the text of a window's title bar. Qt never hands the window system an empty title
// (it puts the program's name there instead), so under X11 the window's name properties are
// set to empty text directly, as soon as the native window exists and before it is first
// shown: the window is not created early for it. Elsewhere nothing is done.
void clearTitleBarText(QWidget *window);

} // namespace ui
