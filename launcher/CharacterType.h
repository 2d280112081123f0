// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace launcher {

// The toolkit needs a UTF-8 character type and, given the C or POSIX locale (a system with no
// locale set at all, as a minimal install is), switches to one itself with a four-line warning
// at every start. So where the environment leaves the character type at C or POSIX, this asks
// for C.UTF-8, which every Debian system has and which differs from C in nothing but its
// characters. Any other locale is the player's, and stays.
void chooseUtf8CharacterType();

} // namespace launcher
