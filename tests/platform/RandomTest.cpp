// SPDX-License-Identifier: GPL-3.0-or-later
// The clock-seeded source stays within its range and reaches all of it.
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ClockRandomTest, DrawsCoverTheWholeRangeAndNothingElse)
{
    platform::ClockRandom random;
    std::set<unsigned> seen;
    for (int i = 0; i < 20000 && seen.size() < 18; ++i) {
        unsigned r = random.draw(18);
        ASSERT_LT(r, 18u);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_EQ(random.draw(1), 0u);
}

} // namespace
