// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterType.h"

#include "WindowSystem.h"

#include <cstdlib>
#include <cstring>

namespace launcher {

void chooseUtf8CharacterType()
{
    // The variable that decides the character type, in the C library's order.
    const char *decides = isSet("LC_ALL") ? "LC_ALL" : isSet("LC_CTYPE") ? "LC_CTYPE" : "LANG";
    const char *locale = std::getenv(decides);
    if (locale && *locale && std::strcmp(locale, "C") != 0 && std::strcmp(locale, "POSIX") != 0)
        return;
    // LC_ALL would override LC_CTYPE: there C.UTF-8 takes its place.
    ::setenv(std::strcmp(decides, "LC_ALL") == 0 ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
}

} // namespace launcher
