// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace bench {

namespace {

class Scratch
{
public:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "viselitsa-bench-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::filesystem::path m_path;
};

// A small linear congruential sequence: the same fixtures on every run.
unsigned next(unsigned &seed)
{
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
}

std::string letters(unsigned &seed, int count)
{
    std::string word;
    for (int i = 0; i < count; ++i)
        word += static_cast<char>(0xC0 + next(seed) % 32);
    return word;
}

} // namespace

const std::filesystem::path &scratch()
{
    static Scratch folder;
    return folder.m_path;
}

InFolder::InFolder(const std::filesystem::path &folder)
    : m_previous(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

InFolder::~InFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}

void writeFile(const std::filesystem::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::string wordLines(int count)
{
    unsigned seed = 7;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letters(seed, 5 + static_cast<int>(next(seed) % 8)) + "\r\n";
    return text;
}

std::string scoreLines(int count)
{
    unsigned seed = 11;
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 16);
    for (int i = 0; i < count; ++i) {
        text += letters(seed, 8 + static_cast<int>(next(seed) % 4));
        text += ' ';
        text += std::to_string(next(seed) % 256);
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
        writeFile(made[0] / "1.resurs", "");
        writeFile(made[1] / "1.resurs", big);
        writeFile(made[2] / "1.resurs", big);
        return made;
    }();
    return folders[static_cast<std::size_t>(file)];
}

std::string mixedScoreLines(int count, std::size_t nameLength)
{
    unsigned seed = 13;
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * (nameLength + 6));
    for (int i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < nameLength; ++k) {
            const unsigned pick = next(seed) % 9;
            if (pick == 0)
                text += ' ';
            else if (pick <= 4)
                text += static_cast<char>(0xC0 + next(seed) % 64); // А to я
            else
                text += static_cast<char>((next(seed) % 2 ? 'a' : 'A') + next(seed) % 26);
        }
        text += ' ';
        text += std::to_string(next(seed) % 256);
        text += "\r\n";
    }
    return text;
}

void writeSparse(const std::filesystem::path &file, const std::string &head, long long size)
{
    writeFile(file, head);
    if (::truncate(file.c_str(), static_cast<off_t>(size)) != 0)
        throw std::runtime_error("cannot extend " + file.string());
}

void resetPeakResident()
{
    // "5" resets the peak (VmHWM) to the present resident set.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

std::vector<std::string> getlineSplit(const char *fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace bench
