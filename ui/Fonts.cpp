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
    // The window first: its font is the one that the children without a font of their own take.
    applyFont(root, family);
    for (QWidget *widget : root->findChildren<QWidget *>())
        applyFont(widget, family);
}

} // namespace ui
