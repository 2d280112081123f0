// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// The desktop's own style, drawing everything as it does, but for one saving at start: the
// arrow that a menu bar shows when its menus do not fit is read from its image files only if
// it is ever drawn. Every menu bar makes that button at once, and its image was the first the
// program read, which costs the loading of the toolkit's whole image support; in this window
// the menus always fit. Made before any widget, it becomes the application's style.
class DesktopStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over `base` (owned), or by default the style the desktop asks for.
    explicit DesktopStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};

} // namespace ui
