// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickWord.h"

#include "facts/Chance.h"
#include "facts/GameFiles.h"
#include "facts/Letters.h"
#include "platform/ReadLineWrapping.h"
#include "platform/TextFile.h"

#include <cstring>
#include <string>
#include <utility>

namespace game {

namespace {

// The category for a draw r of 1 to kCategoryDraw. The cap and the forward search make the chances
// uneven on purpose; the last category is the fallback and its own flag is never consulted.
int chooseCategory(unsigned r, const GameState &s)
{
    constexpr int kFallback = facts::kCategories;
    std::uint8_t k = static_cast<std::uint8_t>((r - 1) % facts::kCategories + 1);
    if (s.CategoryCount < k)
        k = s.CategoryCount;
    // k is 0 only when no category is enabled: fall back as the search does.
    for (int c = k == 0 ? kFallback : k; c < kFallback; ++c) {
        if (s.CategoryOn[static_cast<std::size_t>(c - 1)])
            return c;
    }
    return kFallback;
}

} // namespace

void PickWord(Context ctx)
{
    GameState &s = ctx.state;
    s.Pattern.clear();
    s.HiddenWord.clear();

    const unsigned r = ctx.random.draw(facts::kCategoryDraw) + 1;
    const int category = chooseCategory(r, s);

    platform::TextFile file(facts::wordFileName(category));
    file.reset();
    const std::uint8_t n = static_cast<std::uint8_t>(ctx.random.draw(facts::kLineDraw) + 1);
    // Read into the game's own word, whose room a long word of the last game already made.
    std::string &word = s.HiddenWord;
    struct ClearOnFailure
    {
        std::string &word;
        bool done = false;
        ~ClearOnFailure()
        {
            if (!done)
                word.clear(); // a failed pick leaves no word, not part of a line
        }
    } failure { word };
    // The word is line n, starting over at the end of the file: line ((n - 1) mod L) + 1.
    platform::readLineWrapping(file, n, word);
    file.close();
    failure.done = true;

    // Stars, with the word's spaces put back: a word may be a MiB long, so it is filled at once
    // and only its spaces are looked for, not built letter by letter.
    s.Pattern.assign(word.size(), facts::kHiddenLetter);
    const char *const begin = word.data();
    const char *const end = begin + word.size();
    const char *p = begin;
    while ((p = static_cast<const char *>(std::memchr(p, ' ', std::size_t(end - p)))))
        s.Pattern[static_cast<std::size_t>(p++ - begin)] = ' ';
    ctx.window.setLabel(s.Pattern);
}

} // namespace game
