// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolder.h"

#include "facts/GameFiles.h"
#include "platform/OwnedFd.h"
#include "platform/PlainIo.h"
#include "platform/Translation.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

namespace {

using platform::fill;
using platform::OwnedFd;
using platform::tr;

bool isAbsolute(const char *path)
{
    return path && path[0] == '/';
}

void makeFolders(const std::string &folder)
{
    // Like mkdir -p; only the folders we create get 0700, existing ones are not touched.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const std::string why = platform::systemReason(errno);
            if (part == folder)
                throw LaunchError(
                    fill(tr("Cannot create the game folder '%s': %s"), { folder, why }));
            throw LaunchError(
                fill(tr("Cannot create the game folder '%s': %s ('%s')"), { folder, why, part }));
        }
        if (end == std::string::npos)
            break;
    }
}

std::string readShipped(const std::string &dataDir, const char *name)
{
    const std::string path = dataDir + "/" + name;
    std::string bytes;
    if (const int err = platform::readWholeFile(path, bytes); err != 0)
        throw LaunchError(fill(
            tr("Cannot read the game's file '%s': %s"), { path, platform::systemReason(err) }));
    return bytes;
}

// Creates `temp` (never through a link, never over an existing file) holding `bytes`; returns
// 0 or the errno of the failing step.
int writeNew(int dirFd, const std::string &temp, const std::string &bytes)
{
    OwnedFd out(
        ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return errno;
    if (const int err = platform::writeAll(out.get(), bytes); err != 0)
        return err;
    return out.close();
}

// Puts the finished temporary file under its real name unless that name is taken. Neither
// call replaces an existing entry, so a file the player made in the meantime wins.
int publish(int dirFd, const std::string &temp, const char *name)
{
    if (::linkat(dirFd, temp.c_str(), dirFd, name, 0) == 0 || errno == EEXIST)
        return ::unlinkat(dirFd, temp.c_str(), 0) == 0 ? 0 : errno;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV)
        return errno;
    // File systems without hard links (FAT and the like).
    if (::renameat2(dirFd, temp.c_str(), dirFd, name, RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    ::unlinkat(dirFd, temp.c_str(), 0);
    return err == EEXIST ? 0 : err;
}

void copyIfAbsent(
    int dirFd, const std::string &folder, const std::string &dataDir, const char *name)
{
    // Any entry under the name, even a dangling symbolic link, is the player's business.
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return;
    const std::string target = folder + "/" + name;
    if (errno != ENOENT)
        throw LaunchError(
            fill(tr("Cannot check the file '%s': %s"), { target, platform::systemReason(errno) }));

    const std::string bytes = readShipped(dataDir, name);

    // Written whole under a temporary name first, so that a full disk or a crash never leaves
    // a cut word list that would then be kept for good.
    const std::string temp = std::string(".") + name + ".new" + std::to_string(::getpid());
    ::unlinkat(dirFd, temp.c_str(), 0); // a leftover of an earlier crash with the same pid
    int err = writeNew(dirFd, temp, bytes);
    if (err == 0)
        err = publish(dirFd, temp, name);
    else
        ::unlinkat(dirFd, temp.c_str(), 0);
    if (err != 0)
        throw LaunchError(
            fill(tr("Cannot write the file '%s': %s"), { target, platform::systemReason(err) }));
}

} // namespace

std::string gameFolderPath(const char *xdgDataHome, const char *home)
{
    std::string base;
    if (isAbsolute(xdgDataHome)) {
        base = xdgDataHome;
    } else if (isAbsolute(home)) {
        base = std::string(home) + "/.local/share";
    } else if (const passwd *pw = ::getpwuid(::getuid()); pw && isAbsolute(pw->pw_dir)) {
        base = std::string(pw->pw_dir) + "/.local/share";
    } else {
        throw LaunchError(tr("Cannot find the home folder: HOME is not set."));
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return (base == "/" ? "" : base) + "/viselitsa";
}

OwnedFd prepareGameFolder(const std::string &folder, const std::string &dataDir)
{
    makeFolders(folder);
    OwnedFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        throw LaunchError(fill(
            tr("Cannot open the game folder '%s': %s"), { folder, platform::systemReason(errno) }));
    for (const char *name : facts::kGameFiles)
        copyIfAbsent(dir.get(), folder, dataDir, name);
    return dir;
}

} // namespace launcher
