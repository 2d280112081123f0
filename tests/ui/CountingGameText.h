// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How often the letter box converted between characters and Windows-1251 bytes, counted by the
// stand-in for ui/widgets/GameText.cpp that its test links instead of the real one.
namespace ui_test {

struct Conversions
{
    int toByte = 0; // character to byte: on the way in
    int fromByte = 0; // byte to character: on the way out
};

extern Conversions conversions;

} // namespace ui_test
