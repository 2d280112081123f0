// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// The Russian locale ru_RU.UTF-8 for a test, as the player's desktop may have it: the system's
// own if it is installed, otherwise built into `folder` (with localedef, Debian's package
// locales). Returns the LOCPATH that makes it load (empty: the system's), or nothing when it
// cannot be had.
std::optional<std::string> russianLocale(const std::filesystem::path &folder);

} // namespace testing_support
