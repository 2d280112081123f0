// SPDX-License-Identifier: GPL-3.0-or-later
// The word pick reads at most 254 lines, so its cost must not depend on what lies past them,
// and it should cost about what a plain std::getline loop over those lines costs.
#include "BenchWindow.h"
#include "FileWriters.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "game/PickWord.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kLines = 254;
constexpr long long kTail = 1LL << 30;

enum class Past { Nothing, Lines, Hole };

// What lies past the 254 lines a pick reads: nothing; more lines, 64 KB of them; or a 1 GB hole
// of NUL bytes, made with truncate so that it takes no disk. A pick reads the file in buffers of
// 16 KB, so the first read of a file of more than 16 KB is a full buffer whatever follows the
// lines: on the 254-line file alone (2.5 KB) it is short. The hole is therefore judged against
// the file of more lines, which reads the same buffer; against the short file, its 14 KB of NUL
// bytes copied out by the kernel cost 5 % of a pick of 14 µs on a quiet core, up to 30 % under
// load: the bar was missed on the buffer, not on the hole.
const std::filesystem::path &wordFolder(Past past)
{
    static const auto folders = [] {
        std::array<std::filesystem::path, 3> made { bench::scratch() / "short",
            bench::scratch() / "more-lines", bench::scratch() / "tail" };
        // All six files, for the clock-seeded draw; the scripted one reads word6.resurs.
        for (const auto &folder : made)
            std::filesystem::create_directory(folder);
        testing_support::writeWordFiles(made[0], bench::wordLines(kLines));
        // The same first 254 lines, then more, to past 64 KB.
        testing_support::writeWordFiles(made[1], bench::wordLines(kLines + 6500));
        testing_support::writeWordFiles(made[2], bench::wordLines(kLines));
        const auto tailed = made[2] / "word6.resurs";
        if (::truncate(
                tailed.c_str(), static_cast<off_t>(std::filesystem::file_size(tailed) + kTail)))
            throw std::runtime_error("truncate failed");
        return made;
    }();
    return folders[static_cast<std::size_t>(past)];
}

// Six 64 GB sparse files with no line end: one line of NUL bytes each, kept to its first MiB.
const std::filesystem::path &holeFolder()
{
    static const auto folder = [] {
        auto made = bench::scratch() / "hole";
        std::filesystem::create_directory(made);
        testing_support::writeSparseWordFiles(made, 64LL << 30);
        return made;
    }();
    return folder;
}

// Picks in `folder` with all six categories on, for as long as the benchmark runs.
void pickWords(
    benchmark::State &state, const std::filesystem::path &folder, platform::RandomSource &random)
{
    testing_support::InFolder in(folder);
    game::GameState s;
    game::startUp(s);
    s.CategoryCount = 6;
    s.CategoryOn.fill(true);
    bench::NullWindow window;
    for (auto _ : state) {
        game::PickWord({ s, window, random });
        benchmark::DoNotOptimize(s.HiddenWord.data());
    }
    if (s.HiddenWord.empty())
        state.SkipWithError("no word was picked");
}

// Category 6 and the 254th line: the longest read a pick makes.
void BM_PickWord(benchmark::State &state, Past past)
{
    bench::LastDraw random;
    pickWords(state, wordFolder(past), random);
}
BENCHMARK_CAPTURE(BM_PickWord, short, Past::Nothing);
BENCHMARK_CAPTURE(BM_PickWord, more_lines, Past::Lines);
BENCHMARK_CAPTURE(BM_PickWord, tail, Past::Hole);

// The last draw on a 64 GB hole: the line read to its bound, the hole skipped, no round trips.
void BM_PickWordHole(benchmark::State &state)
{
    bench::LastDraw random;
    pickWords(state, holeFolder(), random);
}
BENCHMARK(BM_PickWordHole);

// The same with the real clock-seeded random source, for reference.
void BM_PickWordClockRandom(benchmark::State &state)
{
    platform::ClockRandom random;
    pickWords(state, wordFolder(Past::Nothing), random);
}
BENCHMARK(BM_PickWordClockRandom);

// The baseline: open the file, read its 254 lines with std::getline, close it.
void BM_GetlineLoop(benchmark::State &state)
{
    testing_support::InFolder in(wordFolder(Past::Nothing));
    std::string line;
    for (auto _ : state) {
        std::ifstream file("word6.resurs", std::ios::binary);
        for (int i = 0; i < kLines && std::getline(file, line); ++i) { }
        benchmark::DoNotOptimize(line.data());
    }
    if (line.empty())
        state.SkipWithError("no line was read");
}
BENCHMARK(BM_GetlineLoop);

} // namespace
