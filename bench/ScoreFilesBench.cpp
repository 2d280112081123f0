// SPDX-License-Identifier: GPL-3.0-or-later
// The score files: appending a result never reads the file, and reading a large file for the
// score list costs about what a plain read and split into strings costs.
#include "Fixtures.h"

#include "facts/GameFiles.h"
#include "scores/Scores.h"

#include <benchmark/benchmark.h>

namespace {

// Both files grow by the same appended lines during the run (a few MB at most); cutting
// them back would time the file system's truncation instead of the append.
void BM_AppendLine(benchmark::State &state, bool big)
{
    bench::InFolder in(bench::scoreFolder(big ? bench::ScoreFile::Big : bench::ScoreFile::Empty));
    for (auto _ : state)
        scores::AppendLine(facts::scoreFileName(1), "Noname 7");
}
BENCHMARK_CAPTURE(BM_AppendLine, empty, false);
BENCHMARK_CAPTURE(BM_AppendLine, big, true);

// The game's own reading and splitting for the score list.
void BM_LoadScoreLines(benchmark::State &state)
{
    bench::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    for (auto _ : state) {
        auto lines = scores::loadScoreLines(facts::scoreFileName(1));
        if (lines.size() != bench::kBigScoreLines)
            state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_LoadScoreLines)->Unit(benchmark::kMillisecond);

// The baseline for the score list.
void BM_GetlineSplit(benchmark::State &state)
{
    bench::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    for (auto _ : state) {
        auto lines = bench::getlineSplit(facts::scoreFileName(1));
        if (lines.size() != bench::kBigScoreLines)
            state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_GetlineSplit)->Unit(benchmark::kMillisecond);

} // namespace
