// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "FileWriters.h"
#include "TempDir.h"

#include <array>
#include <fstream>

namespace bench {

namespace {

using testing_support::nextRandom;

// Builds the input files the benchmarks read and the plain loader they are compared with. The
// generators start from fixed seeds, so every run gets the same bytes. Folders are made on first
// use and kept in statics, so later calls only return a path.
std::string letters(unsigned &seed, int count)
{
    std::string word;
    // The remainder is 0 to 31, so the bytes run from 0xC0 to 0xDF.
    for (int i = 0; i < count; ++i)
        word += static_cast<char>(0xC0 + nextRandom(seed) % 32);
    return word;
}

} // namespace

const std::filesystem::path &scratch()
{
    static const testing_support::TempDir folder(
        testing_support::TempDir::Enter::No, "viselitsa-bench");
    return folder.path();
}

std::string wordLines(int count)
{
    unsigned seed = 7;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letters(seed, 5 + static_cast<int>(nextRandom(seed) % 8)) + "\r\n";
    return text;
}

std::string scoreLines(int count)
{
    unsigned seed = 11;
    std::string text;
    // A line takes 12 to 17 bytes: a name of 8 to 11, a space, 1 to 3 digits, CR LF.
    text.reserve(static_cast<std::size_t>(count) * 16);
    for (int i = 0; i < count; ++i) {
        text += letters(seed, 8 + static_cast<int>(nextRandom(seed) % 4));
        text += ' ';
        text += std::to_string(nextRandom(seed) % 256);
        text += "\r\n";
    }
    return text;
}

const std::filesystem::path &scoreFolder(ScoreFile file)
{
    static const auto folders = [] {
        std::array<std::filesystem::path, 3> made { scratch() / "empty", scratch() / "big",
            scratch() / "read" };
        const std::string big = scoreLines(kBigScoreLines);
        for (const auto &folder : made)
            std::filesystem::create_directory(folder);
        testing_support::writeFile(made[0] / "1.resurs", "");
        testing_support::writeFile(made[1] / "1.resurs", big);
        testing_support::writeFile(made[2] / "1.resurs", big);
        return made;
    }();
    // The enumerators index the array, so their order must match it: Read is 2, the "read" folder.
    return folders[static_cast<std::size_t>(file)];
}

std::vector<std::string> getlineSplit(const char *fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        // Only one CR goes, and a last line without LF is still kept.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace bench
