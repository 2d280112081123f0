// SPDX-License-Identifier: GPL-3.0-or-later
// The score files: appending a result never reads the file, and reading a large file for the
// score list costs about what a plain read and split into strings costs.
#include "Fixtures.h"
#include "TempDir.h"

#include "facts/GameFiles.h"
#include "scores/Scores.h"

#include <benchmark/benchmark.h>

namespace {

// Both files grow by the same appended lines during the run (a few MB at most); cutting
// them back would time the file system's truncation instead of the append.
void BM_AppendLine(benchmark::State &state, bool big)
{
    testing_support::InFolder in(
        bench::scoreFolder(big ? bench::ScoreFile::Big : bench::ScoreFile::Empty));
    for (auto _ : state)
        scores::AppendLine(facts::scoreFileName(facts::kSingleGame), "Noname 7");
}
BENCHMARK_CAPTURE(BM_AppendLine, empty, false);
BENCHMARK_CAPTURE(BM_AppendLine, big, true);

// Reads the big file into its lines for as long as the benchmark runs.
template<typename Load> void loadLines(benchmark::State &state, Load load)
{
    testing_support::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    for (auto _ : state) {
        auto lines = load(facts::scoreFileName(facts::kSingleGame));
        if (lines.size() != bench::kBigScoreLines)
            state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines.data());
    }
}

// The game's own reading and splitting for the score list.
void BM_LoadScoreLines(benchmark::State &state)
{
    loadLines(state, [](const char *file) { return scores::loadScoreLines(file); });
}
BENCHMARK(BM_LoadScoreLines)->Unit(benchmark::kMillisecond);

// The baseline for the score list.
void BM_GetlineSplit(benchmark::State &state)
{
    loadLines(state, bench::getlineSplit);
}
BENCHMARK(BM_GetlineSplit)->Unit(benchmark::kMillisecond);

} // namespace
