// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh temporary folder that is the working directory while the object lives; the game
// resolves its bare file names against it.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    void write(const std::string &name, std::string_view bytes) const;
    std::string read(const std::string &name) const;
    bool exists(const std::string &name) const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

} // namespace testing_support
