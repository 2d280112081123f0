// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The game's files as tests and benchmarks lay them out. The names and the reset lines are
// written here as the tests expect them, not taken from the game, so that a test notices when
// the game's own change.
namespace testing_support {

// "word1.resurs" to "word6.resurs", category 1 to 6.
std::string wordFile(int category);

// The two score files after a reset: the single game's "1.resurs", the until-loss game's
// "2.resurs".
inline const std::string kSingleReset = "Velmorin 40\r\n";
inline const std::string kUntilLossReset = "Velmorin 4\r\n";

void writeFile(const std::filesystem::path &file, std::string_view bytes);

// `file` made `size` bytes long: `head`, then a hole that reads as NUL bytes and takes no disk.
void writeSparse(const std::filesystem::path &file, std::string_view head, long long size);

// The same bytes in all six word files of `folder`, so that any category gives them; or six
// holes of `size` bytes without a line end; or none of the six.
void writeWordFiles(const std::filesystem::path &folder, std::string_view bytes);
void writeSparseWordFiles(const std::filesystem::path &folder, long long size);
void removeWordFiles(const std::filesystem::path &folder);

// Both score files at their reset lines.
void writeScoreFiles(const std::filesystem::path &folder);

// A small linear congruential sequence, so that generated fixtures are the same on every run:
// the next value from 0 to 32,767, `seed` moved on.
unsigned nextRandom(unsigned &seed);

// A name as a player could type it into «Имя» that the toolkit must shape: `length` characters
// of Cyrillic and Latin letters and spaces in random order, as Windows-1251.
std::string mixedName(std::size_t length, unsigned &seed);

// `count` score lines "name score" CR LF of such names.
std::string mixedScoreLines(int count, std::size_t nameLength);

} // namespace testing_support
