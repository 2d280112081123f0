// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewGame.h"
#include "Figure.h"
#include "PickWord.h"

#include "platform/Error.h"

#include <exception>
#include <iterator>

namespace game {

void newGame(Context ctx)
{
    GameState &s = ctx.state;
    GameWindow &w = ctx.window;

    // The lines of games already over go first. One that still cannot be written stays kept for
    // the next write, and its error is told once the new game is there: the player plays on.
    std::exception_ptr unwritten;
    try {
        s.KeptLines.write();
    } catch (const platform::Error &) {
        unwritten = std::current_exception();
    }

    // The game being abandoned ends here and the next one starts only once its word is there:
    // a pick that fails leaves no game, not one whose empty word the next key would win.
    s.InGame = false;
    w.clearEdit();
    w.hideScoreList();
    s.Score = 0;
    s.NextWrongSlot = 1;
    w.clearPicture();
    // Only the single-game mark is read; without it the game runs until loss.
    s.GameType = w.checked(Mark::N22) ? facts::kSingleGame : facts::kUntilLossGame;
    s.Misses = 0;
    s.CategoryCount = 0;
    // The category marks in the order of the categories, which is the menu's order too; only the
    // marks' names run out of order.
    constexpr Mark kCategoryMarks[]
        = { Mark::N6, Mark::N7, Mark::N10, Mark::N12, Mark::N8, Mark::N9 };
    static_assert(std::size(kCategoryMarks) == facts::kCategories);
    for (std::size_t k = 0; k < s.CategoryOn.size(); ++k)
        s.CategoryOn[k] = w.checked(kCategoryMarks[k]);
    for (bool on : s.CategoryOn) {
        if (on)
            ++s.CategoryCount;
    }
    w.clearMemo();
    s.WrongLetters.fill(0);
    s.CompletedWord.reset(); // a run that ended waiting for its next word names it no more

    // A failing pick ends the new game here: no gallows, and no game running.
    PickWord(ctx);

    drawGallows(w);
    s.InGame = true;
    if (unwritten)
        std::rethrow_exception(unwritten);
}

} // namespace game
