// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A temporary folder for the whole run, removed at exit; the game's files are made in
// subfolders of it.
const std::filesystem::path &scratch();

// Makes `folder` the working directory while the object lives (the game opens bare names).
class InFolder
{
public:
    explicit InFolder(const std::filesystem::path &folder);
    ~InFolder();
    InFolder(const InFolder &) = delete;
    InFolder &operator=(const InFolder &) = delete;

private:
    std::filesystem::path m_previous;
};

void writeFile(const std::filesystem::path &file, const std::string &bytes);

// `count` upper-case Windows-1251 words of 5 to 12 letters, each ended by CR LF.
std::string wordLines(int count);

// A score file of `count` lines "name score" CR LF, names of 8 to 11 letters.
std::string scoreLines(int count);

// Folders holding a score file "1.resurs", made once: of no bytes, or of a million lines
// (about 15 MB). The big file of Read is never written; the two others are appended to.
enum class ScoreFile { Empty, Big, Read };
const std::filesystem::path &scoreFolder(ScoreFile file);
inline constexpr int kBigScoreLines = 1'000'000;

// `count` score lines whose names are `nameLength` characters of Cyrillic and Latin letters and
// spaces in random order: text the toolkit must shape, as a long name typed into «Имя» would be.
std::string mixedScoreLines(int count, std::size_t nameLength);

// `file` made `size` bytes long: `head`, then a hole that reads as NUL bytes and takes no disk.
void writeSparse(const std::filesystem::path &file, const std::string &head, long long size);

// Peak memory: resets this process's high-water mark of resident memory, and reads it.
void resetPeakResident();
double peakResidentBytes();

// The baseline for loading a score file: std::getline into a std::vector<std::string>,
// dropping the CR of each CR LF.
std::vector<std::string> getlineSplit(const char *fileName);

} // namespace bench
