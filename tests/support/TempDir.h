// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// Makes `folder` the working directory while the object lives: the game resolves its bare file
// names against it.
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

// A fresh temporary folder, removed with all it holds when the object goes. Made by default as
// the working directory while the object lives; a benchmark's folder for its whole run stays
// beside it (Enter::No) and is entered where needed with InFolder.
class TempDir
{
public:
    enum class Enter { Yes, No };

    TempDir();
    TempDir(Enter enter, std::string_view prefix);
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    void write(const std::string &name, std::string_view bytes) const;
    std::string read(const std::string &name) const;
    bool exists(const std::string &name) const;

private:
    std::filesystem::path m_path;
    std::optional<InFolder> m_inside;
};

} // namespace testing_support
