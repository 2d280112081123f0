// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameText.h"

#include "platform/Windows1251.h"

namespace ui {

QString toUnicode(std::string_view bytes)
{
    // Each byte fills exactly one UTF-16 unit, so no unit is left uninitialised.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        // Where char is signed, the cast turns a negative value into 128 to 255.
        auto byte = static_cast<std::uint8_t>(c);
        *out++ = QChar(platform::cp1251ToUnicode(byte));
    }
    return text;
}

std::uint8_t toByte(char32_t character)
{
    const int byte = platform::unicodeToCp1251(character);
    // A negative result marks a character without a byte.
    return static_cast<std::uint8_t>(byte < 0 ? platform::kUnmappable : byte);
}

QString fromByte(std::uint8_t byte)
{
    char c = static_cast<char>(byte);
    // The explicit length makes a zero byte one character too.
    return toUnicode(std::string_view(&c, 1));
}

std::string toWindows1251(const QString &text)
{
    std::string bytes;
    // An upper bound: a surrogate pair takes two units but yields one byte.
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Code points, not UTF-16 units: a character beyond the first plane is one "?".
    for (char32_t c : text.toUcs4())
        bytes.push_back(static_cast<char>(toByte(c)));
    return bytes;
}

QString hostText(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace ui
