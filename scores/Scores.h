// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

inline constexpr const char *kSingleGameFile = "1.resurs";
inline constexpr const char *kUntilLossFile = "2.resurs";

// Appends `text` and CR LF to the existing file `fileName` in one write; never creates it. The
// line arrives whole or not at all, also when other copies of the game append or reset the file
// at the same moment.
void AppendLine(const std::string &fileName, std::string_view text);

// "name score": the name (CR, LF and NUL made spaces), one space, the score in decimal.
std::string resultLine(std::string_view name, std::uint8_t score);

// The score file of a game type (1 or 2), and its reset: the file holding only its default line.
// A reset waits for an append of another copy that is under way and then replaces the whole
// content, that line included; an append that waited for the reset follows the default line.
const char *scoreFileName(int gameType);
void resetScoreFile(int gameType);

// Splits a score file's content into the items of the score list.
std::vector<std::string> splitScoreLines(std::string_view content);

// Reads a whole score file and splits it; a file that cannot be read raises FileOpenError.
std::vector<std::string> loadScoreLines(const std::string &fileName);

} // namespace scores
