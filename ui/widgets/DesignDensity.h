// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace ui {

// The height of a line of text in the window's font for which the form was laid out.
inline constexpr int kDesignTextHeight = 13;

// Measures a line of text in the window's font and, where it is not kDesignTextHeight high,
// scales the form by the measured height over the designed one: the places and sizes of the
// client area's controls, the character heights of the form's fonts and the list's item
// height. Call it once the form's fonts are in place and before the window fits itself to its
// controls. Returns the measured height.
int applyDesignDensity(QMainWindow *form);

} // namespace ui
