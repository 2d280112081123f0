// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A temporary folder for the whole run, removed at exit; the game's files are made in
// subfolders of it (testing_support::InFolder enters one).
const std::filesystem::path &scratch();

// `count` upper-case Windows-1251 words of 5 to 12 letters, each ended by CR LF.
std::string wordLines(int count);

// A score file of `count` lines "name score" CR LF, names of 8 to 11 letters.
std::string scoreLines(int count);

// Folders holding a score file "1.resurs", made once: of no bytes, or of a million lines
// (about 15 MB). The big file of Read is never written; the two others are appended to.
enum class ScoreFile { Empty, Big, Read };
const std::filesystem::path &scoreFolder(ScoreFile file);
inline constexpr int kBigScoreLines = 1'000'000;

// The baseline for loading a score file: std::getline into a std::vector<std::string>,
// dropping the CR of each CR LF.
std::vector<std::string> getlineSplit(const char *fileName);

} // namespace bench
