// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The game's only source of chance. Tests script the draws through this interface.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1 (n >= 1), the generator reseeded from the clock first.
    virtual unsigned draw(unsigned n) = 0;
};

// Reseeds a standard generator from the high-resolution clock right before every draw.
class ClockRandom final : public RandomSource
{
public:
    unsigned draw(unsigned n) override;
};

} // namespace platform
