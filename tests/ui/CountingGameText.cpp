// SPDX-License-Identifier: GPL-3.0-or-later
// The letter box's conversions, counted, and done as GameText does them: by the platform's
// table. Only these two are defined, so a box that converted any other way would not link.
#include "CountingGameText.h"

#include "platform/Windows1251.h"
#include "ui/widgets/GameText.h"

namespace ui_test {
Conversions conversions;
} // namespace ui_test

namespace ui {

std::uint8_t toByte(char32_t character)
{
    ++ui_test::conversions.toByte;
    const int byte = platform::unicodeToCp1251(character);
    return byte < 0 ? '?' : static_cast<std::uint8_t>(byte);
}

QString fromByte(std::uint8_t byte)
{
    ++ui_test::conversions.fromByte;
    return QString(QChar(platform::cp1251ToUnicode(byte)));
}

} // namespace ui
