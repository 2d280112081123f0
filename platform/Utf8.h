// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace platform {

inline constexpr char32_t kMalformedUtf8 = 0xFFFD;

// Decodes one character from the front of `s` (not empty) and removes it; kMalformedUtf8, one
// byte removed, for anything that is not well-formed UTF-8: stray or missing continuation bytes,
// overlong forms, surrogates and values past U+10FFFF.
char32_t takeUtf8Character(std::string_view &s);

} // namespace platform
