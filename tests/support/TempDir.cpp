// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDir.h"

#include "FileWriters.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

// Gives a test its own folder and, if asked, makes it the working directory until the object ends,
// then deletes it. The working directory belongs to the whole process, so nested objects must end
// in reverse order.
InFolder::InFolder(const std::filesystem::path &folder)
    : m_previous(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

InFolder::~InFolder()
{
    // An exception leaving a destructor would end the program, so a failure goes here instead.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}

TempDir::TempDir()
    : TempDir(Enter::Yes, "viselitsa-test")
{ }

TempDir::TempDir(Enter enter, std::string_view prefix)
{
    // mkdtemp writes the name it made over the six X's, so the pattern must be a writable string.
    std::string pattern
        = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    if (enter == Enter::Yes)
        m_inside.emplace(m_path);
}

TempDir::~TempDir()
{
    m_inside.reset(); // out of the folder before it goes
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempDir::write(const std::string &name, std::string_view bytes) const
{
    writeFile(m_path / name, bytes);
}

std::string TempDir::read(const std::string &name) const
{
    std::ifstream in(m_path / name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

bool TempDir::exists(const std::string &name) const
{
    // symlink_status does not follow links, so a dangling symlink counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(m_path / name));
}

} // namespace testing_support
