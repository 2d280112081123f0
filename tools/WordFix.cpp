// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordFix.h"

#include "WordCheck.h"
#include "WordLines.h"
#include "facts/Letters.h"

#include <cstdint>

namespace wordtools {

// Rewrites a word file in at most two steps: UTF-8 input is converted first, so that the letter
// mapping, which works on single bytes, then sees Windows-1251 in either case.
FixedFile fixWordFile(std::string_view bytes)
{
    FixedFile out;
    std::string cp1251;
    if (looksLikeUtf8(bytes)) {
        Conversion conversion = utf8ToCp1251(bytes);
        cp1251 = std::move(conversion.bytes);
        out.unmapped = std::move(conversion.unmapped);
        out.fromUtf8 = true;
        // `bytes` now views `cp1251`, which therefore has to live until the loop is done.
        bytes = cp1251;
    }
    // The extra eighth leaves room for the CR that each LF-only line gains.
    out.bytes.reserve(bytes.size() + bytes.size() / 8);
    forEachLine(bytes, platform::kLineEndsOnly, [&](std::string_view line, bool) {
        for (char c : line)
            out.bytes += static_cast<char>(facts::toGameLetter(static_cast<std::uint8_t>(c)));
        out.bytes += "\r\n";
    });
    return out;
}

} // namespace wordtools
