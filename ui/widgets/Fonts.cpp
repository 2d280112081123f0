// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QWidget>

namespace ui {

namespace {
constexpr const char *kDesignFamily = "MS Sans Serif";
constexpr const char *kFallbackFamily = "DejaVu Sans";
constexpr const char *kPixelHeight = "pixelHeight";

void applyFont(QWidget *widget, const QString &family)
{
    const QVariant height = widget->property(kPixelHeight);
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setFamilies({ family });
    font.setPixelSize(height.toInt());
    widget->setFont(font);
}
} // namespace

QString formFontFamily()
{
    const QString design = QString::fromLatin1(kDesignFamily);
    return QFontDatabase::families().contains(design) ? design
                                                      : QString::fromLatin1(kFallbackFamily);
}

void applyFormFonts(QWidget *root)
{
    const QString family = formFontFamily();
    // The controls with a font of their own first, the window last: the window's font then
    // reaches them with nothing left to change, and no control is laid out in a mixture of its
    // font and the window's that is never shown.
    for (QWidget *widget : root->findChildren<QWidget *>())
        applyFont(widget, family);
    applyFont(root, family);
}

} // namespace ui
