// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backup.h"

#include "platform/PlainIo.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace wordtools {

Backup keepBackup(const std::string &file, std::string_view bytes)
{
    Backup backup;
    for (int number = 0; number <= kMaxBackupNumber; ++number) {
        backup.name = file + ".bak";
        if (number != 0) {
            backup.name += '.';
            backup.name += std::to_string(number);
        }
        // O_EXCL: the name is taken only if nothing is there, and a symlink is not followed.
        int fd;
        do {
            fd = ::open(backup.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            backup.error = errno;
            return backup;
        }
        backup.error = platform::writeAll(fd, bytes);
        if (::close(fd) != 0 && backup.error == 0 && errno != EINTR)
            backup.error = errno;
        // A backup cut short is no copy of the list; it is ours, made a moment ago.
        if (backup.error != 0)
            ::unlink(backup.name.c_str());
        return backup;
    }
    backup.error = EEXIST;
    return backup;
}

} // namespace wordtools
