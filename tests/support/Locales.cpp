// SPDX-License-Identifier: GPL-3.0-or-later
#include "Locales.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace testing_support {

namespace {

// Finds a loadable Russian locale by trying it, first the system's, then one built with localedef;
// each try puts the process's locale back.
bool loads(const char *locPath)
{
    // Copied, since a later setlocale call may overwrite the string it returns.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (locPath)
        ::setenv("LOCPATH", locPath, 1);
    const bool found = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    std::setlocale(LC_ALL, before.c_str());
    if (locPath)
        ::unsetenv("LOCPATH");
    return found;
}

} // namespace

std::optional<std::string> russianLocale(const std::filesystem::path &folder)
{
    if (loads(nullptr))
        return std::string();
    std::filesystem::create_directories(folder);
    const std::string make
        = "localedef -i ru_RU -f UTF-8 '" + (folder / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
    // Exit status 0 is not enough: the built locale must also load.
    if (std::system(make.c_str()) != 0 || !loads(folder.c_str()))
        return std::nullopt;
    return folder.string();
}

} // namespace testing_support
