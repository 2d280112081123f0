// SPDX-License-Identifier: GPL-3.0-or-later
// Run while the game is built: writes an image's pixels as a C++ header, so that the game gives
// its window an icon without reading an image file at start (the first image read loads all of
// the toolkit's image support).
// Usage: viselitsa-icon-pixels IMAGE HEADER
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: viselitsa-icon-pixels IMAGE HEADER\n");
        return 2;
    }
    const QImage read(QString::fromLocal8Bit(argv[1]));
    if (read.isNull()) {
        std::fprintf(stderr, "viselitsa-icon-pixels: cannot read the image %s\n", argv[1]);
        return 1;
    }
    // Each pixel one 0xAARRGGBB number: the header says the same on any byte order.
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    QByteArray text = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                      "// Made from the window icon's image while the game was built.\n"
                      "#pragma once\n\n#include <cstdint>\n\nnamespace ui::window_icon {\n\n";
    text += "inline constexpr int kWidth = " + QByteArray::number(image.width()) + ";\n";
    text += "inline constexpr int kHeight = " + QByteArray::number(image.height()) + ";\n";
    text += "alignas(4) inline constexpr std::uint32_t kPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += (x % 8 == 0) ? "\n    " : " ";
            text += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ",";
        }
    }
    text += "\n};\n\n} // namespace ui::window_icon\n";

    QSaveFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly) || header.write(text) != text.size()
        || !header.commit()) {
        std::fprintf(stderr, "viselitsa-icon-pixels: cannot write %s: %s\n", argv[2],
            qPrintable(header.errorString()));
        return 1;
    }
    return 0;
}
