// SPDX-License-Identifier: GPL-3.0-or-later
// The checker reports, by line, every word the game would handle badly, and nothing in a
// clean file.
#include "tools/WordCheck.h"

#include "tools/Utf8Conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using wordtools::Finding;
using wordtools::Problem;

// Fixtures are written in UTF-8 and turned into the game's Windows-1251; "^" is a Ctrl-Z.
std::string w(const char *utf8)
{
    // The list of unmapped characters is dropped here, so a fixture character without a
    // Windows-1251 form would quietly become '?'.
    std::string bytes = wordtools::utf8ToCp1251(utf8).bytes;
    for (char &c : bytes) {
        // Conversion leaves ASCII unchanged, so "^" is still there to replace; no fixture made
        // here can hold a real caret.
        if (c == '^')
            c = 0x1A;
    }
    return bytes;
}

// `count` distinct clean words of two letters, one a line, CR LF ended.
std::string distinctLines(std::size_t count)
{
    std::string bytes;
    // The index is written in base 32 with the capitals 0xC0 to 0xDF as digits: i = 254, the 255th
    // line, gives 0xC7 0xDE. Words stay distinct and upper-case up to a count of 1024; a repeat or
    // another byte would add findings that the rows do not expect.
    for (std::size_t i = 0; i < count; ++i) {
        bytes += static_cast<char>(0xC0 + i / 32);
        bytes += static_cast<char>(0xC0 + i % 32);
        bytes += "\r\n";
    }
    return bytes;
}

// The tuple has the same order as the braces of the expected findings: line, problem, column,
// byte, count.
auto fields(const Finding &f)
{
    return std::make_tuple(f.line, f.problem, f.column, f.byte, f.count);
}

struct CheckCase
{
    const char *what;
    std::string bytes;
    std::vector<Finding> expected;
    const char *mentions = ""; // a part of the first finding's description
};

TEST(WordCheckTest, ReportsEachProblemByLine)
{
    const std::string thirty(30, '\xC0');
    const CheckCase cases[] = {
        { "clean, mixed line ends, a phrase", w("КОТ\r\nПЕС\nБОЛЬШОЙ ДОМ"), {} },
        { "lower case", w("КОТ\r\nкот\r\n"), { { 2, Problem::NotALetter, 1, 0xEA, 3 } },
            "lower-case letter" },
        { "Ё", w("ЁЖ\r\nЛЕС\r\n"), { { 1, Problem::NotALetter, 1, 0xA8, 1 } }, "Ё" },
        { "a digit", w("Т34\r\n"), { { 1, Problem::NotALetter, 2, '3', 2 } }, "digit" },
        { "a hyphen", w("НЬЮ-ЙОРК\r\n"), { { 1, Problem::NotALetter, 4, '-', 1 } }, "hyphen" },
        { "Latin look-alike", w("KОТ\r\n"), { { 1, Problem::NotALetter, 1, 'K', 1 } }, "Latin" },
        { "30 characters are fine, 31 are too long", thirty + "\r\n" + thirty + "\xC1\r\n",
            { { 2, Problem::TooLong, 0, 0, 31 } }, "31 characters" },
        { "254 lines are all picked", distinctLines(254), {} },
        { "line 255 is never picked", distinctLines(255),
            { { 255, Problem::NeverPicked, 0, 0, 255 } }, "line 255 is past" },
        { "lines past 254 are only counted", distinctLines(299) + w("кот\r\n"),
            { { 255, Problem::NeverPicked, 0, 0, 300 } }, "lines 255 to 300" },
        { "duplicate", w("КОТ\r\nПЕС\r\nКОТ\r\n"), { { 3, Problem::Duplicate, 0, 0, 1 } },
            "line 1" },
        { "lone CR ends a line", w("КОТ\rПЕС\rКОТ"), { { 3, Problem::Duplicate, 0, 0, 1 } } },
        { "Ctrl-Z at a line start hides the rest", w("КОТ\r\n^\r\nкот\r\n"),
            { { 2, Problem::CtrlZAtStart, 0, 0, 2 } }, "2 line(s)" },
        { "Ctrl-Z after the last line", w("КОТ\r\n^"), { { 2, Problem::CtrlZAtStart, 0, 0, 1 } } },
        { "Ctrl-Z inside a line cuts the word", w("КО^т\r\nКО\r\n"),
            { { 1, Problem::CtrlZInLine }, { 2, Problem::Duplicate, 0, 0, 1 } } },
        { "UTF-8 file", "\xD0\x9A\xD0\x9E\xD0\xA2\r\n\xD1\x91\xD0\xB6\r\n",
            { { 0, Problem::LooksLikeUtf8 } }, "UTF-8" },
        { "UTF-8 with a byte order mark",
            "\xEF\xBB\xBF"
            "CAT\r\n",
            { { 0, Problem::LooksLikeUtf8 } } },
        { "Windows-1251 with Ё is not UTF-8", w("ЛЁН\r\n"),
            { { 1, Problem::NotALetter, 2, 0xA8, 1 } } },
        { "empty file", "", { { 0, Problem::NoLines } }, "no words" },
        { "empty and blank lines", w("КОТ\r\n\r\n   \r\n"),
            { { 2, Problem::EmptyWord }, { 3, Problem::EmptyWord } } },
        { "stray spaces", w(" КОТ\r\nПЕС \r\nБОЛЬШОЙ  ДОМ\r\n"),
            { { 1, Problem::Spacing }, { 2, Problem::Spacing }, { 3, Problem::Spacing } } },
        { "several findings on one line, in order", w("кот ^\r\n"),
            { { 1, Problem::NotALetter, 1, 0xEA, 3 }, { 1, Problem::CtrlZInLine },
                { 1, Problem::Spacing } } },
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Finding> found = wordtools::checkWordFile(c.bytes);
        // Both lists are indexed together below, so their sizes must agree first; the order of the
        // findings is checked too.
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(fields(found[i]), fields(c.expected[i])) << "finding " << i;
        // A clean file has no first finding to describe.
        if (!found.empty()) {
            EXPECT_NE(wordtools::describe(found[0]).find(c.mentions), std::string::npos)
                << wordtools::describe(found[0]);
        }
    }
}

TEST(WordCheckTest, TellsUtf8FromWindows1251)
{
    struct Case
    {
        const char *what;
        std::string bytes;
        bool utf8;
    };
    // To count as UTF-8, the bytes must hold at least one multi-byte character and be well formed
    // to the end: the stray 0x9A spoils the valid character before it. A written-out U+FFFD is
    // valid, so finding that character after decoding is no proof of an error. The bytes F4 90 80
    // 80 would decode to 0x110000, one past the highest code point.
    const Case cases[] = {
        { "Cyrillic in UTF-8", "\xD0\x9A\xD0\x9E\xD0\xA2", true },
        { "three-byte character", "\xE2\x84\x96", true },
        { "plain ASCII holds no sign of UTF-8", "CAT\r\n", false },
        { "upper-case Windows-1251", w("КОТ ПЕС\r\n"), false },
        { "a truncated sequence", "\xD0\x9A\xD0", false },
        { "an overlong form", "\xC0\x80", false },
        { "a surrogate", "\xED\xA0\x80", false },
        { "a replacement character written out", "\xEF\xBF\xBD", true },
        { "a stray continuation byte", "\xD0\x9A\x9A", false },
        { "past U+10FFFF", "\xF4\x90\x80\x80", false },
        { "a four-byte character", "\xF0\x9F\x90\x98", true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordtools::looksLikeUtf8(c.bytes), c.utf8) << c.what;
}

} // namespace
