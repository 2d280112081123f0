// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backup.h"

#include "platform/OwnedFd.h"
#include "platform/PlainIo.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace wordtools {

namespace {

std::string backupName(const std::string &file, int number)
{
    std::string name = file + ".bak";
    if (number != 0) {
        name += '.';
        name += std::to_string(number);
    }
    return name;
}

} // namespace

Backup keepBackup(const std::string &file, std::string_view bytes)
{
    // Written before every write, so that a file-size limit is an error here, not a death that
    // leaves a backup cut short.
    platform::ignoreFileSizeSignal();
    Backup backup;
    for (int number = 0; number <= kMaxBackupNumber; ++number) {
        backup.name = backupName(file, number);
        // O_EXCL: the name is taken only if nothing is there, and a symlink is not followed.
        int opened;
        do {
            opened = ::open(backup.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        } while (opened < 0 && errno == EINTR);
        if (opened < 0 && errno == EEXIST)
            continue;
        if (opened < 0) {
            backup.error = errno;
            backup.allTaken = false;
            return backup;
        }
        platform::OwnedFd fd(opened);
        backup.error = platform::writeAll(fd.get(), bytes);
        const int closed = fd.close();
        if (backup.error == 0 && closed != EINTR)
            backup.error = closed;
        // A backup cut short is no copy of the list; it is ours, made a moment ago.
        if (backup.error != 0)
            ::unlink(backup.name.c_str());
        backup.allTaken = false;
        return backup;
    }
    backup.error = EEXIST;
    backup.allTaken = true;
    return backup;
}

} // namespace wordtools
