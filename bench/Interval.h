// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures of the results table with their 95 % intervals, and the rule that judges a bar by
// the interval rather than by the figure alone: on a busy machine a figure a little under its
// bar proves as little as one a little over it.
//
// The intervals are percentile bootstraps with a fixed seed (the same samples give the same
// interval): medians of resampled repetitions, since a shared machine's timings have a long
// right tail (a run descheduled for a few milliseconds) that would move a mean and widen a
// t-interval, while a median ignores it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace bench {

struct Estimate
{
    double value = 0; // the figure: a median, or a ratio of medians
    double low = 0; // its 95 % interval
    double high = 0;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

namespace detail {

inline constexpr int kResamples = 4000;

inline std::vector<double> resample(const std::vector<double> &from, std::mt19937_64 &random)
{
    std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
    std::vector<double> out(from.size());
    for (double &v : out)
        v = from[pick(random)];
    return out;
}

inline Estimate percentiles(double value, std::vector<double> draws)
{
    std::sort(draws.begin(), draws.end());
    const auto at = [&](double q) {
        return draws[static_cast<std::size_t>(q * static_cast<double>(draws.size() - 1) + 0.5)];
    };
    return { value, at(0.025), at(0.975) };
}

} // namespace detail

// The median of `samples` and its interval.
inline Estimate medianEstimate(const std::vector<double> &samples)
{
    if (samples.empty())
        return {};
    std::mt19937_64 random(1);
    std::vector<double> draws(detail::kResamples);
    for (double &d : draws)
        d = median(detail::resample(samples, random));
    return detail::percentiles(median(samples), std::move(draws));
}

// The ratio of the medians of two independent sets of repetitions (Google Benchmark interleaves
// repetitions at random, so they are not paired), each resampled on its own.
inline Estimate ratioOfMedians(const std::vector<double> &measured, const std::vector<double> &base)
{
    if (measured.empty() || base.empty())
        return {};
    std::mt19937_64 random(1);
    std::vector<double> draws(detail::kResamples);
    for (double &d : draws)
        d = median(detail::resample(measured, random)) / median(detail::resample(base, random));
    return detail::percentiles(median(measured) / median(base), std::move(draws));
}

// Paired rounds (a program and the baseline run one after the other in each round): the median
// of the rounds' ratios, with rounds resampled whole so that each pair keeps the drift the two
// shared. A slow round moves a median of ratios no more than any other round.
inline Estimate pairedRatio(const std::vector<double> &measured, const std::vector<double> &base)
{
    const std::size_t n = std::min(measured.size(), base.size());
    if (n == 0)
        return {};
    std::vector<double> logs(n);
    for (std::size_t i = 0; i < n; ++i)
        logs[i] = std::log(measured[i] / base[i]);
    std::mt19937_64 random(1);
    std::vector<double> draws(detail::kResamples);
    for (double &d : draws)
        d = std::exp(median(detail::resample(logs, random)));
    return detail::percentiles(std::exp(median(logs)), std::move(draws));
}

// For comparison in the details: the geometric mean of the rounds' ratios with the t-interval
// of the mean log-ratio (normal quantile; the runs are 100 or more).
inline Estimate pairedLogRatioT(
    const std::vector<double> &measured, const std::vector<double> &base)
{
    const std::size_t n = std::min(measured.size(), base.size());
    if (n < 2)
        return {};
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = std::log(measured[i] / base[i]);
        sum += d;
        squares += d * d;
    }
    const double mean = sum / static_cast<double>(n);
    const double variance
        = (squares - static_cast<double>(n) * mean * mean) / static_cast<double>(n - 1);
    const double half = 1.96 * std::sqrt(std::max(variance, 0.0) / static_cast<double>(n));
    return { std::exp(mean), std::exp(mean - half), std::exp(mean + half) };
}

// A bar is met only when the whole interval lies at or under it, missed when the whole interval
// lies over it; otherwise this run cannot tell.
inline std::string verdict(const Estimate &e, double bar)
{
    if (e.high <= bar)
        return "met";
    if (e.low > bar)
        return "**missed**";
    return "undecided";
}

} // namespace bench
