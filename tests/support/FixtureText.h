// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// The game's Windows-1251 bytes from UTF-8 text, so that fixtures can be written as "КОТ".
// A character without a Windows-1251 byte, or text that is not UTF-8, is a mistake of the test
// and throws.
std::string cp(std::string_view utf8);
inline std::string cp(const char *utf8)
{
    return cp(std::string_view(utf8));
}

// The reverse, for readable records: the Russian letters (А to я, Ё and ё) back to UTF-8, a 0
// byte as '.', every other high byte as \xNN, so that odd bytes stay told apart.
std::string show(std::string_view bytes);

} // namespace testing_support
