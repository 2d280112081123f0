// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

// One line of the results table. A row shows the median of a benchmark's repetitions (its
// real time per iteration, or one of its counters), optionally divided by the median of a
// baseline measured in the same run, and the bar it must stay under (0: reported only).
struct Row
{
    Row(std::string what, std::string measured, std::string baseline = {}, double bar = 0,
        std::string counter = {}, std::string unit = {})
        : what(std::move(what))
        , measured(std::move(measured))
        , baseline(std::move(baseline))
        , bar(bar)
        , counter(std::move(counter))
        , unit(std::move(unit))
    { }

    std::string what;
    std::string measured; // benchmark name
    std::string baseline; // benchmark name; empty for an absolute figure
    double bar = 0; // the largest ratio, or for an absolute figure the largest value, allowed
    std::string counter; // empty: real time; otherwise a counter of `measured`
    std::string unit; // how a counter is shown: "x" (a ratio), "MB", or empty (a number)
};

// Runs the registered benchmarks with the suite's defaults (repetitions interleaved at
// random, so that drift hits every benchmark alike), sends Google Benchmark's own report to
// stderr and prints `rows` to stdout as Markdown table rows. Returns the exit status: 0, or 1
// when a benchmark failed (a bar that is missed is reported, not an error).
int runAndReport(int argc, char **argv, const std::vector<Row> &rows);

} // namespace bench
