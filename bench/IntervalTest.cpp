// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that judges the benchmarks' bars, and the paired ratio of the start-up rounds.
#include "Interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Verdict, OnlyAWholeIntervalDecides)
{
    struct Case
    {
        bench::Estimate estimate;
        const char *verdict;
    };
    const Case cases[] = {
        { { 1.02, 1.00, 1.04 }, "met" },
        { { 1.05, 1.03, 1.05 }, "met" }, // the upper end on the bar
        { { 1.04, 1.02, 1.07 }, "undecided" }, // the figure under the bar, the interval not
        { { 1.06, 1.04, 1.08 }, "undecided" }, // the figure over the bar, the interval not
        { { 1.08, 1.06, 1.10 }, "**missed**" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(bench::verdict(c.estimate, 1.05), c.verdict) << c.estimate.value;
}

// Rounds whose times wander by a factor of three with the machine's load, the program always 4 %
// slower than the baseline of its round, and one round where it was held up: the paired ratio is
// 1.04 with a narrow interval, where medians of unpaired times cannot tell 1.04 from 1.0.
TEST(PairedRatio, KeepsTheRoundsPairsAndIgnoresASlowRound)
{
    std::vector<double> base, program;
    for (int i = 0; i < 100; ++i) {
        const double load = 40 + 80 * std::fmod(i * 0.618034, 1.0);
        base.push_back(load);
        program.push_back(load * (1.04 + 0.002 * (i % 5 - 2)));
    }
    program[17] *= 3;

    const bench::Estimate paired = bench::pairedRatio(program, base);
    EXPECT_NEAR(paired.value, 1.04, 0.0011);
    EXPECT_LE(paired.low, paired.value);
    EXPECT_GE(paired.high, paired.value);
    EXPECT_GT(paired.low, 1.035);
    EXPECT_LT(paired.high, 1.045);
    EXPECT_EQ(bench::verdict(paired, 1.05), "met");

    const bench::Estimate unpaired = bench::ratioOfMedians(program, base);
    EXPECT_EQ(bench::verdict(unpaired, 1.05), "undecided");
}

TEST(MedianEstimate, BracketsTheMedian)
{
    const std::vector<double> samples = { 5, 1, 4, 2, 3, 9, 6, 8, 7 };
    const bench::Estimate e = bench::medianEstimate(samples);
    EXPECT_EQ(e.value, 5);
    EXPECT_LT(e.low, 5);
    EXPECT_GT(e.high, 5);
    EXPECT_GE(e.low, 1);
    EXPECT_LE(e.high, 9);
}

} // namespace
