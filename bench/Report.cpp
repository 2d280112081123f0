// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Interval.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace bench {

namespace {

double secondsPer(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e-9;
    case benchmark::kMicrosecond:
        return 1e-6;
    case benchmark::kMillisecond:
        return 1e-3;
    case benchmark::kSecond:
        return 1;
    }
    return 1;
}

// Whether a run reported an error. Google Benchmark 1.8 replaced the run's error_occurred with
// skipped, which also tells a run skipped on purpose from one that failed; the member that is
// there decides, so both the older and the newer library build.
template<typename R> bool reportedError(const R &run)
{
    if constexpr (requires { run.skipped; })
        return run.skipped == decltype(run.skipped)::SkippedWithError;
    else
        return run.error_occurred;
}

// Google Benchmark's console report, plus every repetition kept for the medians.
class Collector : public benchmark::ConsoleReporter
{
public:
    Collector()
        : ConsoleReporter(OO_Tabular)
    { }

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.str();
            if (reportedError(run)) {
                m_failed = true;
                continue;
            }
            m_samples[name]["time"].push_back(
                run.GetAdjustedRealTime() * secondsPer(run.time_unit));
            for (const auto &[counter, value] : run.counters)
                m_samples[name][counter].push_back(value.value);
        }
    }

    // A benchmark's time or counter, one value a repetition; null when it was not run.
    const std::vector<double> *samples(const std::string &name, const std::string &what) const
    {
        auto bench = m_samples.find(name);
        if (bench == m_samples.end())
            return nullptr;
        auto series = bench->second.find(what);
        return series == bench->second.end() ? nullptr : &series->second;
    }

    std::size_t repetitions(const std::string &name) const
    {
        auto bench = m_samples.find(name);
        return bench == m_samples.end() ? 0 : bench->second.at("time").size();
    }

    bool failed() const { return m_failed; }

private:
    std::map<std::string, std::map<std::string, std::vector<double>>> m_samples;
    bool m_failed = false;
};

std::string formatTime(double seconds)
{
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f µs", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    return text;
}

std::string formatValue(double value, const std::string &unit)
{
    char text[32];
    if (unit == "x")
        std::snprintf(text, sizeof text, "%.2f×", value);
    else if (unit == "MB")
        std::snprintf(text, sizeof text, "%.1f MB", value / 1e6);
    else
        std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

} // namespace

int runAndReport(int argc, char **argv, const std::vector<Row> &rows)
{
    // The defaults come first, so that flags given on the command line override them.
    std::vector<char *> args { argv[0] };
    std::string defaults[] = { "--benchmark_repetitions=15",
        "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05" };
    for (std::string &flag : defaults)
        args.push_back(flag.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    Collector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    for (const Row &row : rows) {
        const std::string series = row.counter.empty() ? "time" : row.counter;
        const std::vector<double> *measured = collector.samples(row.measured, series);
        if (!measured)
            continue; // filtered out on the command line
        const std::vector<double> *base = nullptr;
        if (!row.baseline.empty() && !(base = collector.samples(row.baseline, series)))
            continue; // a ratio without its baseline proves nothing
        auto show = [&](double v) {
            return row.counter.empty() ? formatTime(v) : formatValue(v, row.unit);
        };
        // What the bar judges: the ratio of the medians, or the median itself, with its interval.
        const Estimate judged = base ? ratioOfMedians(*measured, *base) : medianEstimate(*measured);
        std::ostringstream line;
        line << "| " << row.what << " | " << show(median(*measured)) << " | ";
        if (base) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f×", judged.value);
            line << show(median(*base)) << " | " << ratio << " | " << formatValue(judged.low, "x")
                 << "–" << formatValue(judged.high, "x") << " | ";
        } else {
            line << "— | — | " << show(judged.low) << "–" << show(judged.high) << " | ";
        }
        if (row.bar > 0) {
            const bool ratioBar = base != nullptr;
            line << "≤ "
                 << (ratioBar                     ? formatValue(row.bar, "x")
                            : row.counter.empty() ? formatTime(row.bar)
                                                  : formatValue(row.bar, row.unit))
                 << " | " << verdict(judged, row.bar) << " |";
        } else {
            line << "— | — |";
        }
        line << " " << collector.repetitions(row.measured) << " |";
        std::cout << line.str() << '\n';
    }
    return collector.failed() ? 1 : 0;
}

} // namespace bench
