// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineSplitter.h"
#include "OwnedFd.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a file with the game's rules for special files (see TextFile). Returns the descriptor,
// or -errno.
int openFile(const std::string &name, int flags);

// Takes the advisory lock `operation` (LOCK_SH or LOCK_EX) on `fd`, waiting for another copy of
// the game at most a few seconds. 0 once it is held or the file system has no locks, else the
// errno (EWOULDBLOCK when the wait ran out).
int lockFile(int fd, int operation);

// Told when lockFile() starts to wait for a lock that another program holds (true) and when the
// wait is over (false), so that the window can show that the game is busy, not hung. One hook
// for the program; nullptr for none.
using LockWaitHook = void (*)(bool waiting);
void setLockWaitHook(LockWaitHook hook);

// Reads the file `name` (opened as openFile does) from its start under a shared lock (taken as
// lockFile does), so that a line another copy of the game is writing is read whole, or not at
// all; `chunkSize` bytes at a time go to `take` as readChunks hands them over. Returns 0, or the
// errno of the open, the lock or the read that failed.
int readLocked(const std::string &name, std::size_t chunkSize,
    const std::function<bool(std::string_view)> &take);

// A text file with input/output checking: every operation that fails throws IoError with the
// code of the failure. Its lines are split by the rules of LineSplitter (line ends, Ctrl-Z, at
// most kMaxLineBytes bytes of text a line). Reading at the end yields an empty line. Holes of a
// sparse file are passed over without being read.
//
// Reading is buffered. Writes are collected and go out in one write() at close(). A file opened
// for writing is held under an exclusive advisory lock (flock) until close(), so that the appends
// and resets of several copies of the game follow one another, and a write that fails or comes
// up short is cut back to where it began: a line reaches the file whole or not at all. A
// file-size limit is an ordinary write error (EFBIG), never the signal that ends the program.
class TextFile
{
public:
    TextFile() = default;
    explicit TextFile(std::string name)
        : m_name(std::move(name))
    { }
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    void assign(std::string name) { m_name = std::move(name); }
    const std::string &name() const { return m_name; }
    bool isOpen() const { return m_fd.get() >= 0; }

    void reset(); // open an existing file for reading from its first line
    void rewrite(); // create the file, or cut it to empty, for writing
    void append(); // open an existing file for writing at its end; never creates it

    bool eof();
    std::string readLine();
    void readLine(std::string &line); // reuses the caller's buffer

    void write(std::string_view text);
    void writeLineEnd(); // CR LF
    void close();

private:
    enum class Mode { Closed, Read, Write };

    void open(int flags);
    void lockForWriting(bool cut);
    void requireMode(Mode mode) const;
    void requireOpen() const;
    bool fill(); // false at the end of the file
    void skipHole(); // moves past a hole of NUL bytes at the read position
    std::size_t takeHole(std::string &line); // adds a hole's NUL bytes to the line unread
    std::string_view buffered() const { return { m_in.data() + m_pos, m_len - m_pos }; }
    void consumeTo(std::string_view rest) { m_pos = m_len - rest.size(); }

    std::string m_name;
    OwnedFd m_fd;
    Mode m_mode = Mode::Closed;

    std::vector<char> m_in;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    LineSplitter m_lines;

    std::string m_out;
    long long m_writeFrom = -1; // size to cut a failed write back to; -1 where nothing is cut
};

} // namespace platform
