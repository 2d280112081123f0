// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to Windows-1251, and the repair --fix makes of a word file.
#include "tools/Utf8Conversion.h"
#include "tools/WordFix.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using wordtools::Unmapped;

// Packs the three fields into a tuple, so that one EXPECT_EQ compares them all.
auto fields(const Unmapped &u)
{
    return std::make_tuple(u.line, u.column, u.codePoint);
}

TEST(Utf8ConversionTest, ConvertsCharacterForCharacter)
{
    struct Case
    {
        const char *what;
        std::string utf8;
        std::string cp1251;
        std::vector<Unmapped> unmapped = {};
    };
    const Case cases[] = {
        { "upper and lower case", "АЯ ая Кот", "\xC0\xDF \xE0\xFF \xCA\xEE\xF2" },
        { "Ё and ё", "Ёё", "\xA8\xB8" },
        { "punctuation of the upper half", "№«»—…", "\xB9\xAB\xBB\x97\x85" },
        { "other Cyrillic letters", "ЇЄІЎҐђ", "\xAF\xAA\xB2\xA1\xA5\x90" },
        { "ASCII and line ends unchanged", "AB-12\r\nz\r^", "AB-12\r\nz\r^" },
        { "byte order mark dropped", "\xEF\xBB\xBFКОТ", "\xCA\xCE\xD2" },
        { "no Windows-1251 form", "КОТ😀", "\xCA\xCE\xD2?", { { 1, 4, 0x1F600 } } },
        { "lines counted by the word-file rules", "А\r\nБ\rВ\n\nΩ", "\xC0\r\n\xC1\r\xC2\n\n?",
            { { 5, 1, 0x03A9 } } },
        { "malformed bytes", "А\xD0", "\xC0?", { { 1, 2, 0xFFFD } } },
        { "overlong form", "\xC0\x80", "??", { { 1, 1, 0xFFFD }, { 1, 2, 0xFFFD } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        wordtools::Conversion result = wordtools::utf8ToCp1251(c.utf8);
        EXPECT_EQ(result.bytes, c.cp1251);
        // A different count must stop the test here, because the loop below indexes the result by
        // the expected list's length.
        ASSERT_EQ(result.unmapped.size(), c.unmapped.size());
        for (std::size_t i = 0; i < c.unmapped.size(); ++i)
            EXPECT_EQ(fields(result.unmapped[i]), fields(c.unmapped[i]));
    }
}

TEST(WordFixTest, MakesUpperCaseWindows1251WithCrLf)
{
    struct Case
    {
        const char *what;
        std::string input;
        std::string output;
        bool fromUtf8;
    };
    // Ё has to come out as Е: both the UTF-8 Ё of the first row and the byte 0xB8 of the second
    // end as 0xC5. In the row with "Kx" only the Cyrillic т is raised; the Latin letters keep
    // their case.
    const Case cases[] = {
        { "UTF-8, lower case, Ё, mixed line ends, no last line end", "кот\nЁжик\r\nель",
            "\xCA\xCE\xD2\r\n\xC5\xC6\xC8\xCA\r\n\xC5\xCB\xDC\r\n", true },
        { "Windows-1251 lower case and LF", "\xEA\xEE\xF2\n\xB8\xEB\xEA\xE0\n",
            "\xCA\xCE\xD2\r\n\xC5\xCB\xCA\xC0\r\n", false },
        { "a lone CR becomes CR LF", "\xCA\xCE\xD2\r\xCF\xC5\xD1",
            "\xCA\xCE\xD2\r\n\xCF\xC5\xD1\r\n", false },
        { "what cannot be guessed is left for the checker", "т-34 Kx", "\xD2-34 Kx\r\n", true },
        { "a clean file stays as it is", "\xCA\xCE\xD2\r\n", "\xCA\xCE\xD2\r\n", false },
        { "an empty file stays empty", "", "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        wordtools::FixedFile fixed = wordtools::fixWordFile(c.input);
        EXPECT_EQ(fixed.bytes, c.output);
        EXPECT_EQ(fixed.fromUtf8, c.fromUtf8);
        EXPECT_TRUE(fixed.unmapped.empty());
    }
}

TEST(WordFixTest, ReportsCharactersWithoutAWindows1251Form)
{
    wordtools::FixedFile fixed = wordtools::fixWordFile("КОТ\r\nСЛОН 🐘\r\n");
    ASSERT_EQ(fixed.unmapped.size(), 1u);
    // Four letters and a space take columns 1 to 5 of the second line, so the elephant is at 6.
    EXPECT_EQ(fields(fixed.unmapped[0]), fields({ 2, 6, 0x1F418 }));
}

} // namespace
