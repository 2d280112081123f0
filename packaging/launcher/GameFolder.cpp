// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolder.h"

#include "facts/GameFiles.h"
#include "platform/PlainIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

namespace {

std::string reason(int err)
{
    return std::strerror(err);
}

std::string quoted(const std::string &path)
{
    return "«" + path + "»";
}

bool isAbsolute(const char *path)
{
    return path && path[0] == '/';
}

// Closes the descriptor on every way out of a scope.
class Fd
{
public:
    explicit Fd(int fd)
        : m_fd(fd)
    { }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

void makeFolders(const std::string &folder)
{
    // Like mkdir -p; only the folders we create get 0700, existing ones are not touched.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const std::string where = part == folder ? "" : " (" + quoted(part) + ")";
            throw LaunchError(
                "Не удалось создать папку игры " + quoted(folder) + ": " + reason(errno) + where);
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
        throw LaunchError("Не удалось прочитать файл игры " + quoted(path) + ": " + reason(err));
    return bytes;
}

// Creates `temp` (never through a link, never over an existing file) holding `bytes`; returns
// 0 or the errno of the failing step.
int writeNew(int dirFd, const std::string &temp, const std::string &bytes)
{
    Fd out(
        ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return errno;
    if (const int err = platform::writeAll(out.get(), bytes); err != 0)
        return err;
    return ::close(out.release()) == 0 ? 0 : errno;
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
        throw LaunchError("Не удалось проверить файл " + quoted(target) + ": " + reason(errno));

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
        throw LaunchError("Не удалось записать файл " + quoted(target) + ": " + reason(err));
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
        throw LaunchError("Не удалось найти домашнюю папку: переменная HOME не задана.");
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return (base == "/" ? "" : base) + "/viselitsa";
}

int prepareGameFolder(const std::string &folder, const std::string &dataDir)
{
    makeFolders(folder);
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        throw LaunchError("Не удалось открыть папку игры " + quoted(folder) + ": " + reason(errno));
    for (const char *name : facts::kGameFiles)
        copyIfAbsent(dir.get(), folder, dataDir, name);
    return dir.release();
}

} // namespace launcher
