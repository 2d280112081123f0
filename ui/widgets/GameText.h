// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Windows1251.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// The one place where the game's Windows-1251 bytes meet the window's Unicode text. It sits
// with the widgets because the letter box and the score list take and show game bytes too; the
// form above converts here as well.
namespace ui {

// Bytes of the game as text for the window.
QString toUnicode(std::string_view bytes);

// Text of the window as game bytes; a character that Windows-1251 cannot hold becomes "?".
std::string toWindows1251(const QString &text);

// One character as the byte that the letter box hands on; one without a Windows-1251 form
// becomes "?", which is no letter of the game.
std::uint8_t toByte(char32_t character);
QString fromByte(std::uint8_t byte);

using platform::isControlCode;

// Text that comes from the host rather than the game (paths, the system's error texts).
QString hostText(std::string_view bytes);

} // namespace ui
