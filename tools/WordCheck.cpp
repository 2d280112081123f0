// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordCheck.h"

#include "WordLines.h"
#include "facts/Chance.h"
#include "facts/Letters.h"
#include "facts/Scoring.h"
#include "platform/Translation.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace wordtools {

namespace {

// Checks the bytes of a word file and words the results. A buffer that looks like UTF-8 is turned
// away first; otherwise the pickable lines are checked one by one against a shared map of words
// already seen, and problems of the file as a whole are added from the line counts. Findings carry
// only numbers and a byte, whose meaning depends on the problem, and become translated text when
// described.
const char *byteKind(unsigned char c)
{
    if (facts::isLowerCaseLetter(c))
        return platform::tr("a lower-case letter");
    if (facts::isYo(c))
        return platform::tr("the letter Ё, to be written Е");
    if (c >= '0' && c <= '9')
        return platform::tr("a digit");
    if (c == '-')
        return platform::tr("a hyphen");
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return platform::tr("a Latin letter");
    if (c == '\t')
        return platform::tr("a tab");
    if (c < 0x20 || c == 0x7F)
        return platform::tr("a control character");
    return platform::tr("a punctuation mark or symbol");
}

// Appends the findings for one line; one line can have several. `seen` holds views into the file's
// buffer, so that buffer must outlive the map.
void checkLine(std::size_t number, const WordLine &line,
    std::map<std::string_view, std::size_t> &seen, std::vector<Finding> &out)
{
    std::string_view word = line.word;
    Finding bad { number, Problem::NotALetter };
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (facts::isWordByte(c))
            continue;
        // Only the first bad byte sets the column and byte; later ones just raise the count, so a
        // line of Latin letters gives one finding, not one for each letter.
        if (bad.count++ == 0) {
            bad.column = i + 1;
            bad.byte = c;
        }
    }
    if (bad.count > 0)
        out.push_back(bad);
    if (line.cutByCtrlZ)
        out.push_back({ number, Problem::CtrlZInLine });

    // True for an empty word and for one of spaces alone. Returning here keeps blank lines from
    // being reported as duplicates of each other, and front() and back() below need a word that is
    // not empty.
    if (word.find_first_not_of(' ') == std::string_view::npos) {
        out.push_back({ number, Problem::EmptyWord });
        return;
    }
    if (word.front() == ' ' || word.back() == ' ' || word.find("  ") != std::string_view::npos)
        out.push_back({ number, Problem::Spacing });
    if (word.size() > facts::kLongestWord)
        out.push_back({ number, Problem::TooLong, 0, 0, word.size() });
    auto [it, added] = seen.emplace(word, number);
    if (!added)
        out.push_back({ number, Problem::Duplicate, 0, 0, it->second });
}

} // namespace

// Stops at the first malformed byte. Plain ASCII is valid UTF-8 too, but gives false, since it has
// no multi-byte character and reads the same in Windows-1251.
bool looksLikeUtf8(std::string_view bytes)
{
    bool multiByte = false;
    while (!bytes.empty()) {
        const std::size_t before = bytes.size();
        const char32_t c = platform::takeUtf8Character(bytes);
        const std::size_t length = before - bytes.size();
        // The decoder drops one byte for anything malformed; a real U+FFFD takes three.
        if (c == platform::kMalformedUtf8 && length == 1)
            return false;
        multiByte = multiByte || length > 1;
    }
    return multiByte;
}

std::vector<Finding> checkWordFile(std::string_view bytes)
{
    if (looksLikeUtf8(bytes))
        return { { 0, Problem::LooksLikeUtf8 } };

    // Only the lines the game may pick are kept; the others are counted.
    WordLines file = readWordLines(bytes, facts::kPickableLines);
    std::vector<Finding> out;
    // A file that starts with a Ctrl-Z gets this finding as well as the one for its unread lines.
    if (file.count == 0)
        out.push_back({ 0, Problem::NoLines });

    std::map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < file.lines.size(); ++i)
        checkLine(i + 1, file.lines[i], seen, out);
    // The range runs from the first line past the limit to the last line read: with 300 lines, 255
    // to 300.
    if (file.count > facts::kPickableLines)
        out.push_back({ facts::kPickableLines + 1, Problem::NeverPicked, 0, 0, file.count });
    if (file.unreadLines > 0)
        out.push_back({ file.count + 1, Problem::CtrlZAtStart, 0, 0, file.unreadLines });
    return out;
}

// The texts go to a terminal, so they are UTF-8 like this source.
std::string describe(const Finding &f)
{
    // `format` is translated here, so each call below is marked for the catalogue as text(...).
    auto text = [](const char *format, auto... args) {
        char buffer[512]; // room for a translation, twice the bytes in UTF-8
        // The arguments pass through C varargs unconverted, so their types must match the format,
        // in each translation too: %zu needs a std::size_t. Text too long for the buffer is cut
        // short.
        std::snprintf(buffer, sizeof buffer, platform::tr(format), args...);
        return std::string(buffer);
    };
    switch (f.problem) {
    case Problem::LooksLikeUtf8:
        return platform::tr("looks like UTF-8, not Windows-1251: the game would show every "
                            "letter as \"*\" (viselitsa-words --fix converts it)");
    case Problem::NoLines:
        return platform::tr("holds no words: the game would pick an empty word");
    case Problem::NotALetter: {
        std::string s = text("can never be completed: column %zu is %s (byte 0x%02X); only "
                             "А to Я and the space can be guessed",
            f.column, byteKind(f.byte), static_cast<unsigned>(f.byte));
        if (f.count > 1)
            s += text(", %zu such bytes in the line", f.count);
        return s;
    }
    case Problem::CtrlZInLine:
        return platform::tr("a Ctrl-Z inside the line: the game's word ends before it");
    case Problem::EmptyWord:
        return platform::tr("an empty word: nothing to guess, the first key wins it");
    case Problem::Spacing:
        return platform::tr("a leading, trailing or doubled space");
    case Problem::TooLong:
        return text("%zu characters, over %zu: winning this word lowers the score", f.count,
            facts::kLongestWord);
    case Problem::Duplicate:
        return text("the same word as line %zu", f.count);
    case Problem::CtrlZAtStart:
        return text("a Ctrl-Z at the start of the line ends the file for the game: %zu line(s) "
                    "from here on are never read",
            f.count);
    case Problem::NeverPicked:
        if (f.count == f.line)
            return text(
                "line %zu is past the %zuth and is never picked", f.line, facts::kPickableLines);
        return text("lines %zu to %zu are past the %zuth and are never picked", f.line, f.count,
            facts::kPickableLines);
    }
    return {};
}

} // namespace wordtools
