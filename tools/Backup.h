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
    int error = 0; // 0 once written; else the errno of the open, the write or the close
    // Every name from FILE.bak to FILE.bak.99 was there already. Told apart from `error`: a
    // name that cannot be made for another reason (a read-only folder, a name too long) is
    // not a name taken.
    bool allTaken = false;
};

// Keeps `bytes` in a new file beside `file`: FILE.bak, or when that exists the first free one
// of FILE.bak.1 to FILE.bak.99. A name that is there in any form (a file, a folder, a symlink
// to nowhere) is never written: an older backup may be the only copy of the player's list.
Backup keepBackup(const std::string &file, std::string_view bytes);

} // namespace wordtools
