// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>
#include <random>

namespace platform {

unsigned ClockRandom::draw(unsigned n)
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    // Both bounds are inclusive, so n = 6 draws 0 to 5; n = 0 would wrap the upper bound to the
    // largest unsigned.
    std::uniform_int_distribution<unsigned> distribution(0, n - 1);
    return distribution(generator);
}

} // namespace platform
