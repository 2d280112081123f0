// SPDX-License-Identifier: GPL-3.0-or-later
// One typed letter through the game rules on a 30-letter word, the window a no-op.
#include "BenchWindow.h"

#include "game/KeyPress.h"

#include <benchmark/benchmark.h>

namespace {

// 30 letters of Windows-1251; А (0xC0) occurs three times, Я (0xDF) nowhere.
const std::string kWord = "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE"
                          "\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xC0\xDA\xDB\xC0";

game::GameState runningGame()
{
    game::GameState s;
    game::startUp(s);
    s.InGame = true;
    s.HiddenWord = kWord;
    s.Pattern.assign(kWord.size(), '*');
    s.NextWrongSlot = 1;
    return s;
}

enum class Guess { Hit, Revealed, Miss };

// The fields a key press changes are put back after each press (no allocation), so every
// iteration is the same first press of a game.
void BM_KeyPress(benchmark::State &state, Guess guess)
{
    game::GameState s = runningGame();
    const std::string stars = s.Pattern;
    if (guess == Guess::Revealed)
        s.Pattern[0] = s.Pattern[26] = s.Pattern[29] = '\xC0';
    const std::string pattern = s.Pattern;
    const std::uint8_t typed = guess == Guess::Miss ? 0xFF : 0xE0; // lower-case я, а
    bench::NullWindow window;
    bench::LastDraw random;
    for (auto _ : state) {
        std::uint8_t key = typed;
        game::keyPress({ s, window, random }, key);
        benchmark::DoNotOptimize(key);
        s.Pattern.assign(pattern);
        s.Score = 0;
        s.Misses = 0;
        s.WrongLetters.fill(0);
        s.NextWrongSlot = 1;
    }
    if (window.label().size() != kWord.size())
        state.SkipWithError("the label was not set");
}
BENCHMARK_CAPTURE(BM_KeyPress, hit, Guess::Hit);
BENCHMARK_CAPTURE(BM_KeyPress, revealed, Guess::Revealed);
BENCHMARK_CAPTURE(BM_KeyPress, miss, Guess::Miss);

} // namespace
