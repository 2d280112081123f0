/*
 * Converts text between Windows-1251 bytes and Qt strings, one byte to one UTF-16 unit. A single
 * table of the upper 128 bytes serves both directions: decoding indexes it directly, while
 * encoding searches a copy sorted by character, built from it on first need. Bytes below 0x80 are
 * the same in both encodings and skip the table. Text that is UTF-8 rather than Windows-1251 has
 * its own decoder, which shares nothing with the table.
 */
#include "Cp1251.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

// Bytes 0x80 to 0xFF. 0x98 has no character in Windows-1251; it keeps the C1 control U+0098 so
// that every byte survives the round trip.
constexpr std::array<char16_t, 128> kHigh = {
    u'\u0402',
    u'\u0403',
    u'\u201A',
    u'\u0453',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u20AC',
    u'\u2030',
    u'\u0409',
    u'\u2039',
    u'\u040A',
    u'\u040C',
    u'\u040B',
    u'\u040F',
    u'\u0452',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u0098',
    u'\u2122',
    u'\u0459',
    u'\u203A',
    u'\u045A',
    u'\u045C',
    u'\u045B',
    u'\u045F',
    u'\u00A0',
    u'\u040E',
    u'\u045E',
    u'\u0408',
    u'\u00A4',
    u'\u0490',
    u'\u00A6',
    u'\u00A7',
    u'\u0401',
    u'\u00A9',
    u'\u0404',
    u'\u00AB',
    u'\u00AC',
    u'\u00AD',
    u'\u00AE',
    u'\u0407',
    u'\u00B0',
    u'\u00B1',
    u'\u0406',
    u'\u0456',
    u'\u0491',
    u'\u00B5',
    u'\u00B6',
    u'\u00B7',
    u'\u0451',
    u'\u2116',
    u'\u0454',
    u'\u00BB',
    u'\u0458',
    u'\u0405',
    u'\u0455',
    u'\u0457',
    u'\u0410',
    u'\u0411',
    u'\u0412',
    u'\u0413',
    u'\u0414',
    u'\u0415',
    u'\u0416',
    u'\u0417',
    u'\u0418',
    u'\u0419',
    u'\u041A',
    u'\u041B',
    u'\u041C',
    u'\u041D',
    u'\u041E',
    u'\u041F',
    u'\u0420',
    u'\u0421',
    u'\u0422',
    u'\u0423',
    u'\u0424',
    u'\u0425',
    u'\u0426',
    u'\u0427',
    u'\u0428',
    u'\u0429',
    u'\u042A',
    u'\u042B',
    u'\u042C',
    u'\u042D',
    u'\u042E',
    u'\u042F',
    u'\u0430',
    u'\u0431',
    u'\u0432',
    u'\u0433',
    u'\u0434',
    u'\u0435',
    u'\u0436',
    u'\u0437',
    u'\u0438',
    u'\u0439',
    u'\u043A',
    u'\u043B',
    u'\u043C',
    u'\u043D',
    u'\u043E',
    u'\u043F',
    u'\u0440',
    u'\u0441',
    u'\u0442',
    u'\u0443',
    u'\u0444',
    u'\u0445',
    u'\u0446',
    u'\u0447',
    u'\u0448',
    u'\u0449',
    u'\u044A',
    u'\u044B',
    u'\u044C',
    u'\u044D',
    u'\u044E',
    u'\u044F',
};

constexpr std::uint8_t kUnmappable = '?';

// The table turned round, sorted by character for the lookup.
using Reverse = std::array<std::pair<char16_t, std::uint8_t>, 128>;

// Pairs compare by character first, which is the order the binary search in toByte() relies on.
// The table itself is not in that order: 0x82 is U+201A but 0x83 is U+0453.
Reverse makeReverse()
{
    Reverse reverse {};
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        reverse[i] = { kHigh[i], static_cast<std::uint8_t>(0x80 + i) };
    std::sort(reverse.begin(), reverse.end());
    return reverse;
}

} // namespace

QString toUnicode(std::string_view bytes)
{
    // Left unfilled because the loop writes each unit exactly once; a zero byte becomes a U+0000
    // character and does not end the text.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        // Where char is signed, 0xC0 would be negative, pass the test below 0x80 and miss the
        // table.
        auto byte = static_cast<std::uint8_t>(c);
        *out++ = QChar(byte < 0x80 ? char16_t(byte) : kHigh[byte - 0x80]);
    }
    return text;
}

std::uint8_t toByte(char32_t character)
{
    if (character < 0x80)
        return static_cast<std::uint8_t>(character);
    // Built once, at the first character from 0x80 up; plain ASCII never needs it.
    static const Reverse reverse = makeReverse();
    // Must come before the narrowing: U+10410 cut to 16 bits would be U+0410 and come out as 0xC0,
    // a real letter.
    if (character > 0xFFFF)
        return kUnmappable;
    auto wanted = static_cast<char16_t>(character);
    auto it = std::lower_bound(reverse.begin(), reverse.end(), wanted,
        [](const auto &entry, char16_t c) { return entry.first < c; });
    // The search yields the first entry not below the character, so a gap in the table lands on a
    // neighbour; only an exact match counts.
    return it != reverse.end() && it->first == wanted ? it->second : kUnmappable;
}

QString fromByte(std::uint8_t byte)
{
    char c = static_cast<char>(byte);
    return toUnicode(std::string_view(&c, 1));
}

std::string toWindows1251(const QString &text)
{
    std::string bytes;
    // UTF-16 units are at least as many as code points, so this is enough room.
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Code points, not UTF-16 units: a character beyond the first plane is one "?".
    for (char32_t c : text.toUcs4())
        bytes.push_back(static_cast<char>(toByte(c)));
    return bytes;
}

QString hostText(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace ui
