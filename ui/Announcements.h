// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/KeyPress.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// What the screen reader is told after an event, in Russian, from the game's state. Each text
// is spoken after a key press, so each is a sentence or three at most. An empty text says
// nothing.
namespace ui {

// A new game has just started: its type and its word's length, and where the spaces are.
QString newGameAnnouncement(const game::GameState &after);

// The key handler ran to its end with `outcome`, leaving the state `after`.
QString keyAnnouncement(const game::KeyOutcome &outcome, const game::GameState &after);

// A score file was loaded into the score list; `gameType` tells which.
QString scoreListAnnouncement(int gameType, const std::vector<std::string> &lines);
QString scoreListClosedAnnouncement();
// The score file of `gameType` was reset.
QString scoreResetAnnouncement(int gameType);

// A pattern as it is heard: letters one by one, runs of hidden places counted ("2 пропуска"),
// spaces said as "пробел".
QString spokenPattern(const std::string &pattern);

} // namespace ui
