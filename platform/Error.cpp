// SPDX-License-Identifier: GPL-3.0-or-later
#include "Error.h"
#include "OwnedFd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string ioMessage(int code)
{
    switch (code) {
    case iocode::FileNotFound:
        return "File not found";
    case iocode::InvalidFilename:
        return "Invalid filename";
    case iocode::TooManyOpenFiles:
        return "Too many open files";
    case iocode::AccessDenied:
        return "File access denied";
    case iocode::ReadBeyondEnd:
        return "Read beyond end of file";
    case iocode::DiskFull:
        return "Disk full";
    case iocode::InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

IoError ioErrorFromErrno(int err)
{
    int code;
    switch (err) {
    case ENOENT:
        code = iocode::FileNotFound;
        break;
    case ENOTDIR:
    case ENAMETOOLONG:
        code = iocode::InvalidFilename;
        break;
    case EMFILE:
    case ENFILE:
        code = iocode::TooManyOpenFiles;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        code = iocode::AccessDenied;
        break;
    case ENOSPC:
    case EDQUOT:
        code = iocode::DiskFull;
        break;
    default:
        // Unmapped errors keep the host's number; its message must not borrow the text of a
        // table entry that happens to share the number (EIO is 5, like "File access denied").
        return IoError(err, "I/O error " + std::to_string(err));
    }
    return IoError(code, ioMessage(code));
}

IoError fileInUseError(const std::string &name)
{
    return IoError(EWOULDBLOCK, "The file \"" + name + "\" is in use by another program");
}

namespace {

// The working directory's path, or "" when it has none (deleted: getcwd fails with ENOENT).
std::string currentFolder()
{
    std::string cwd(4096, '\0');
    while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(std::strlen(cwd.c_str()));
    return cwd;
}

// The folder noted at start-up. Its descriptor is kept so that, deleted, it keeps its inode
// number, which therefore cannot name another folder later.
struct Folder
{
    std::string path;
    OwnedFd fd;
};

Folder &startFolder()
{
    static Folder folder;
    return folder;
}

bool isStartFolder(const char *dir)
{
    const Folder &folder = startFolder();
    struct stat noted = {};
    struct stat st = {};
    return !folder.path.empty() && ::fstat(folder.fd.get(), &noted) == 0 && ::stat(dir, &st) == 0
        && st.st_dev == noted.st_dev && st.st_ino == noted.st_ino;
}

} // namespace

void rememberWorkingFolder()
{
    Folder &folder = startFolder();
    folder.fd = OwnedFd(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)); // the one before closed
    folder.path = folder.fd.get() >= 0 ? currentFolder() : std::string();
}

std::string fullPath(const std::string &name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    std::string cwd = currentFolder();
    if (cwd.empty()) {
        // A deleted folder still is the working directory: if it is the one noted at start-up,
        // its path then is the one to name.
        if (!isStartFolder("."))
            return name;
        cwd = startFolder().path;
    }
    if (cwd.back() != '/')
        cwd += '/';
    return cwd + name;
}

FileOpenError fileOpenError(const std::string &name, int err)
{
    // The system's text in English, as all our messages are, whatever the player's locale: a
    // translated text would also be UTF-8, which the window takes for Windows-1251.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t {});
    std::string reason = english ? ::strerror_l(err, english) : std::strerror(err);
    while (!reason.empty()) {
        unsigned char last = static_cast<unsigned char>(reason.back());
        if (last != ' ' && last != '.' && last >= 0x20 && last != 0x7F)
            break;
        reason.pop_back();
    }
    return FileOpenError(err, "Cannot open file \"" + fullPath(name) + "\". " + reason);
}

} // namespace platform
