// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wordtools {

// The most numbered backups of one file that the fix tries before it gives up.
inline constexpr int kMaxBackupNumber = 99;

struct Backup
{
    std::string name; // the file written, or the last name tried
    int error = 0; // 0 once written; else the errno, EEXIST when every name was taken
};

// Keeps `bytes` in a new file beside `file`: FILE.bak, or when that exists the first free one
// of FILE.bak.1 to FILE.bak.99. A name that is there in any form (a file, a folder, a symlink
// to nowhere) is never written: an older backup may be the only copy of the player's list.
Backup keepBackup(const std::string &file, std::string_view bytes);

} // namespace wordtools
