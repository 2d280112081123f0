// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wordtools {

// A character of the UTF-8 text that Windows-1251 cannot hold.
struct Unmapped
{
    std::size_t line = 0; // 1-based, counted with the word files' line ends
    std::size_t column = 0; // 1-based, in characters
    char32_t codePoint = 0; // U+FFFD for a malformed byte
};

struct Conversion
{
    std::string bytes; // '?' stands for each unmapped character
    std::vector<Unmapped> unmapped;
};

// UTF-8 to Windows-1251, character for character; a byte order mark at the start is dropped.
Conversion utf8ToCp1251(std::string_view utf8);

} // namespace wordtools
