// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Every failure the game reports: a code and a fixed English message. The window shows the
// message in its error box; nothing in the game catches these.
class Error : public std::runtime_error
{
public:
    Error(int code, const std::string &message)
        : std::runtime_error(message)
        , m_code(code)
    { }
    int code() const noexcept { return m_code; }

private:
    int m_code;
};

// A failed open, read, write or close of a text file.
class IoError : public Error
{
public:
    using Error::Error;
};

// A score file that could not be loaded into the score list.
class FileOpenError : public Error
{
public:
    using Error::Error;
};

// The input/output codes the game reports, independent of the host's errno values.
namespace iocode {
inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int ReadBeyondEnd = 100;
inline constexpr int DiskFull = 101;
inline constexpr int FileNotOpen = 103;
inline constexpr int InvalidNumericInput = 106;
} // namespace iocode

// The message that belongs to an input/output code ("I/O error N" outside the table).
std::string ioMessage(int code);

// Maps a host errno onto the game's input/output error.
IoError ioErrorFromErrno(int err);

// A file that another program keeps locked for longer than the game waits: named, with the
// cause in plain words, rather than by the system's number for a lock that was not free.
IoError fileInUseError(const std::string &name);

// The file-open error for `name`: its full path (resolved against the working directory)
// and the system's text for `err`, tidied.
FileOpenError fileOpenError(const std::string &name, int err);

// `name` resolved against the current working directory. Where the folder has been deleted
// since and so has no path any more, the path it had when rememberWorkingFolder() was called.
std::string fullPath(const std::string &name);

// Notes the working directory's full path, at start-up, for fullPath().
void rememberWorkingFolder();

} // namespace platform
