// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {

// The family that the form's fonts are drawn in: "MS Sans Serif" where the system has it,
// otherwise a plain sans-serif with Cyrillic letters.
QString formFontFamily();

// Gives every widget under `root` (and `root` itself) that carries the property "pixelHeight"
// its font at that character height in pixels, in the form's family. Bold, italic, underline
// and strike-out stay as the form gives them.
void applyFormFonts(QWidget *root);

} // namespace ui
