// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8Conversion.h"

#include "WordLines.h"
#include "platform/Utf8.h"
#include "platform/Windows1251.h"

#include <optional>
#include <utility>

namespace wordtools {

namespace {

// Converts UTF-8 to Windows-1251 line by line: the line splitter finds each line's text, whose
// characters are decoded and mapped, while the bytes between the texts are copied unconverted.
constexpr char32_t kByteOrderMark = 0xFEFF;

std::optional<char> toCp1251(char32_t c)
{
    const int byte = platform::unicodeToCp1251(c);
    if (byte < 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

Conversion utf8ToCp1251(std::string_view utf8)
{
    Conversion out;
    out.bytes.reserve(utf8.size());
    // The lines are the word files' own; the line ends between them are copied as they are.
    const char *copied = utf8.data();
    std::size_t line = 0;
    bool atStart = true;
    forEachLine(utf8, platform::kLineEndsOnly, [&](std::string_view text, bool) {
        // `copied` is where the previous text ended, so this appends the line end in between: in
        // "ab\r\ncd" the second text starts at 4, `copied` is at 2, and CR LF goes over.
        out.bytes.append(copied, static_cast<std::size_t>(text.data() - copied));
        copied = text.data() + text.size();
        ++line;
        std::size_t column = 0;
        while (!text.empty()) {
            const char32_t c = platform::takeUtf8Character(text);
            if (std::exchange(atStart, false) && c == kByteOrderMark)
                continue;
            ++column;
            std::optional<char> byte = toCp1251(c);
            if (!byte)
                out.unmapped.push_back({ line, column, c });
            out.bytes += byte.value_or(platform::kUnmappable);
        }
        atStart = false;
    });
    // The line end after the last text, if there is one.
    out.bytes.append(copied, static_cast<std::size_t>(utf8.data() + utf8.size() - copied));
    return out;
}

} // namespace wordtools
