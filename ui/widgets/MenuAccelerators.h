// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace ui {

// The menu's own keyboard accelerators: each caption, taken in order, gets as its accelerator
// the first digit or Latin letter that no earlier sibling has taken. A caption without a free
// one gets none. Ampersands already in a caption are shown as they are.
QStringList withAccelerators(const QStringList &captions);

// Gives the items of a menu bar or menu, and of all their submenus, their accelerators.
void assignAccelerators(QWidget *menu);

} // namespace ui
