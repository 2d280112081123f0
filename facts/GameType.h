// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace facts {

// The two games, by the game's own numbers: the value of the game state's GameType and the digit
// of the score file's name ("1.resurs", "2.resurs").
enum GameType : std::uint8_t {
    kSingleGame = 1, // one word, lost at its sixth miss
    kUntilLossGame = 2, // words in a row, lost at the tenth miss of the run
};

} // namespace facts
