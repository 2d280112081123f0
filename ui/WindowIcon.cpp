// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include "ui/WindowIconPixels.h"

#include <QImage>
#include <QPixmap>

namespace ui {

QIcon windowIcon()
{
    using namespace window_icon;
    static_assert(sizeof(kPixels) == sizeof(std::uint32_t) * kWidth * kHeight);
    // The image borrows the pixel array without copying it; the stride is in bytes, four to a
    // pixel, with no padding between rows.
    const QImage image(reinterpret_cast<const uchar *>(kPixels), kWidth, kHeight,
        kWidth * int(sizeof(std::uint32_t)), QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace ui
