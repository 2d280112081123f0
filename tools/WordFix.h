// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Utf8Conversion.h"

#include <string>
#include <string_view>
#include <vector>

namespace wordtools {

struct FixedFile
{
    std::string bytes;
    bool fromUtf8 = false; // the input looked like UTF-8 and was converted
    std::vector<Unmapped> unmapped; // characters of the UTF-8 input with no Windows-1251 form
};

// A word file made playable where that can be done without guessing: UTF-8 becomes
// Windows-1251, lower-case Cyrillic becomes upper case, Ё and ё become Е, and every line,
// the last one too, ends in CR LF. Everything else stays as it is for the checker to report.
FixedFile fixWordFile(std::string_view bytes);

} // namespace wordtools
