// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWriters.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

// Lays out the game's files as exact bytes: the helpers that fill a folder go through writeFile or
// writeSparse, which throw on failure rather than leave a test with half a fixture. Generated
// names and score lines draw from nextRandom on a seed passed by reference, so the text depends on
// the order of the draws.
std::string wordFile(int category)
{
    return "word" + std::to_string(category) + ".resurs";
}

void writeFile(const std::filesystem::path &file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The write may only fill a buffer; the flush brings out a full disk, and a failed open shows
    // here too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

void writeSparse(const std::filesystem::path &file, std::string_view head, long long size)
{
    writeFile(file, head);
    if (::truncate(file.c_str(), static_cast<off_t>(size)) != 0)
        throw std::runtime_error("cannot extend " + file.string());
}

void writeWordFiles(const std::filesystem::path &folder, std::string_view bytes)
{
    for (int c = 1; c <= 6; ++c)
        writeFile(folder / wordFile(c), bytes);
}

void writeSparseWordFiles(const std::filesystem::path &folder, long long size)
{
    for (int c = 1; c <= 6; ++c)
        writeSparse(folder / wordFile(c), "", size);
}

void removeWordFiles(const std::filesystem::path &folder)
{
    // Removing a file that is not there is no error.
    for (int c = 1; c <= 6; ++c)
        std::filesystem::remove(folder / wordFile(c));
}

void writeScoreFiles(const std::filesystem::path &folder)
{
    writeFile(folder / "1.resurs", kSingleReset);
    writeFile(folder / "2.resurs", kUntilLossReset);
}

unsigned nextRandom(unsigned &seed)
{
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
}

std::string mixedName(std::size_t length, unsigned &seed)
{
    std::string name;
    name.reserve(length);
    for (std::size_t k = 0; k < length; ++k) {
        // Of the nine picks, one gives a space, four a Cyrillic letter and four a Latin one.
        const unsigned pick = nextRandom(seed) % 9;
        if (pick == 0)
            name += ' ';
        else if (pick <= 4)
            name += static_cast<char>(0xC0 + nextRandom(seed) % 64); // А to я
        else
            name += static_cast<char>((nextRandom(seed) % 2 ? 'a' : 'A') + nextRandom(seed) % 26);
    }
    return name;
}

std::string mixedScoreLines(int count, std::size_t nameLength)
{
    unsigned seed = 13;
    std::string text;
    // The 6 are the space, up to three digits and CR LF.
    text.reserve(static_cast<std::size_t>(count) * (nameLength + 6));
    for (int i = 0; i < count; ++i) {
        text += mixedName(nameLength, seed);
        text += ' ';
        text += std::to_string(nextRandom(seed) % 256);
        text += "\r\n";
    }
    return text;
}

} // namespace testing_support
