// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "Bounds.h"
#include "Error.h"
#include "OwnedFd.h"
#include "PlainIo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {

// Another copy of the game holds the lock only while it writes one line or reads the list, so
// the wait is short. One that never comes free (a stopped copy, a foreign program) must not
// freeze the window: after a while the operation is given up with EWOULDBLOCK, the file
// untouched.
constexpr auto kLockWait = std::chrono::seconds(3);

namespace {
LockWaitHook lockWaitHook = nullptr;

// The hook told of one wait, its end on every way out.
class LockWait
{
public:
    LockWait() = default;
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;
    ~LockWait()
    {
        if (m_told)
            m_told(false);
    }
    void begin()
    {
        if (!m_told && lockWaitHook) {
            m_told = lockWaitHook;
            m_told(true);
        }
    }

private:
    LockWaitHook m_told = nullptr; // the hook told that the wait began
};
} // namespace

void setLockWaitHook(LockWaitHook hook)
{
    lockWaitHook = hook;
}

int lockFile(int fd, int operation)
{
    const auto start = std::chrono::steady_clock::now();
    const auto giveUp = start + kLockWait;
    auto pause = std::chrono::microseconds(50);
    LockWait wait;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        const int err = errno;
        // Without locks an append is still one write() on an appending descriptor.
        if (err == ENOLCK || err == EOPNOTSUPP)
            return 0;
        if (err != EWOULDBLOCK && err != EINTR)
            return err;
        const auto now = std::chrono::steady_clock::now();
        if (now >= giveUp)
            return EWOULDBLOCK;
        // Another copy's line takes microseconds: only a longer wait is worth a sign.
        if (now - start >= std::chrono::milliseconds(50))
            wait.begin();
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

int openFile(const std::string &name, int flags)
{
    // Never wait in open(): a pipe without a partner would hold the game forever.
    int opened;
    do {
        opened = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0)
        return -errno;
    OwnedFd fd(opened);
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0)
        return -errno;
    // Reading a pipe or a device (say /dev/zero) could block or never end; only files and
    // folders (whose read fails at once) are read. Writes may go to devices such as /dev/full.
    const bool reading = (flags & O_ACCMODE) == O_RDONLY;
    if (reading && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return -EACCES;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd.release();
}

int readLocked(const std::string &name, std::size_t chunkSize,
    const std::function<bool(std::string_view)> &take)
{
    const OwnedFd fd(openFile(name, O_RDONLY));
    if (fd.get() < 0)
        return -fd.get();
    // The writers hold an exclusive lock while they write.
    if (const int err = lockFile(fd.get(), LOCK_SH); err != 0)
        return err;
    return readChunks(fd.get(), chunkSize, take);
}

void TextFile::open(int flags)
{
    if (isOpen())
        close();
    const int fd = openFile(m_name, flags);
    if (fd < 0)
        throw ioErrorFromErrno(-fd);
    m_fd = OwnedFd(fd);
    m_pos = m_len = 0;
    m_lines = LineSplitter();
    m_out.clear();
}

void TextFile::reset()
{
    open(O_RDONLY);
    m_mode = Mode::Read;
    if (m_in.size() < kTextReadBuffer)
        m_in.resize(kTextReadBuffer);
}

void TextFile::rewrite()
{
    // Cut under the lock, not at open(): O_TRUNC would empty the file while another copy is
    // writing its line into it.
    open(O_WRONLY | O_CREAT);
    lockForWriting(true);
    m_mode = Mode::Write;
}

void TextFile::append()
{
    // In place, through the file's own descriptor: a symlink, the file's owner and permissions
    // and copies that have it open all stay as they are.
    open(O_WRONLY | O_APPEND);
    lockForWriting(false);
    m_mode = Mode::Write;
}

void TextFile::lockForWriting(bool cut)
{
    ignoreFileSizeSignal();
    m_writeFrom = -1;
    int err = lockFile(m_fd.get(), LOCK_EX);
    struct stat st = {};
    if (err == 0 && ::fstat(m_fd.get(), &st) != 0)
        err = errno;
    // Only a regular file has a length to keep; devices such as /dev/full have none.
    if (err == 0 && S_ISREG(st.st_mode)) {
        if (cut && ::ftruncate(m_fd.get(), 0) != 0)
            err = errno;
        else
            m_writeFrom = cut ? 0 : static_cast<long long>(st.st_size);
    }
    if (err != 0) {
        m_fd.close(); // nothing was written: the close has nothing to tell
        throw err == EWOULDBLOCK ? fileInUseError(m_name) : ioErrorFromErrno(err);
    }
}

void TextFile::requireMode(Mode mode) const
{
    if (m_mode != mode)
        throw IoError(iocode::FileNotOpen, ioMessage(iocode::FileNotOpen));
}

void TextFile::requireOpen() const
{
    if (m_mode == Mode::Closed)
        throw IoError(iocode::FileNotOpen, ioMessage(iocode::FileNotOpen));
}

bool TextFile::fill()
{
    if (m_pos < m_len)
        return true;
    ssize_t got;
    do {
        got = ::read(m_fd.get(), m_in.data(), m_in.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw ioErrorFromErrno(errno);
    m_pos = 0;
    m_len = static_cast<std::size_t>(got);
    return got > 0;
}

bool TextFile::eof()
{
    requireMode(Mode::Read);
    for (;;) {
        if (m_lines.fileEnded() || (m_pos == m_len && !fill()))
            return true;
        std::string_view rest = buffered();
        const LineStart start = m_lines.startLine(rest);
        consumeTo(rest);
        if (start != LineStart::NeedMore)
            return start == LineStart::FileEnd;
        // The buffer held only the LF of a CR LF: the next one tells.
    }
}

std::string TextFile::readLine()
{
    std::string line;
    readLine(line);
    return line;
}

void TextFile::skipHole()
{
    // Only when the buffer is used up, so that the descriptor's offset is the read position.
    // A hole reads as NUL bytes, which hold no line end and no Ctrl-Z: a line that runs into
    // it goes on to the next data, or to the end of the file. Where the file system cannot
    // tell, SEEK_DATA gives the offset itself and reading goes on as usual.
    if (m_pos < m_len)
        return;
    const off_t here = ::lseek(m_fd.get(), 0, SEEK_CUR);
    if (here < 0)
        return;
    const off_t data = ::lseek(m_fd.get(), here, SEEK_DATA);
    if (data < 0 && errno == ENXIO)
        ::lseek(m_fd.get(), 0, SEEK_END); // nothing but a hole up to the end
    else if (data < 0)
        ::lseek(m_fd.get(), here, SEEK_SET);
}

std::size_t TextFile::takeHole(std::string &line)
{
    // As skipHole(), only when the buffer is used up; the NUL bytes of a hole are added to the
    // line without being read (the kernel would copy them out page by page) and scanned (they
    // hold no line end and no Ctrl-Z). Where the file system cannot tell, nothing is taken.
    if (m_pos < m_len || m_lines.room() == 0)
        return 0;
    const off_t here = ::lseek(m_fd.get(), 0, SEEK_CUR);
    if (here < 0)
        return 0;
    const off_t hole = ::lseek(m_fd.get(), here, SEEK_HOLE);
    off_t data = hole == here ? ::lseek(m_fd.get(), here, SEEK_DATA) : -1;
    if (hole == here && data < 0 && errno == ENXIO)
        data = ::lseek(m_fd.get(), 0, SEEK_END); // nothing but a hole up to the end
    if (data <= here) {
        ::lseek(m_fd.get(), here, SEEK_SET);
        return 0;
    }
    const std::size_t take = std::min(static_cast<std::size_t>(data - here), m_lines.room());
    line.reserve(line.size() + m_lines.room());
    line.append(take, '\0');
    m_lines.takeUnreadText(take);
    ::lseek(m_fd.get(), here + static_cast<off_t>(take), SEEK_SET);
    return take;
}

void TextFile::readLine(std::string &line)
{
    line.clear();
    requireMode(Mode::Read);
    // The caller's eof() has mostly started the line already.
    if (!m_lines.inLine() && eof())
        return;
    while (m_pos < m_len || fill()) {
        std::string_view rest = buffered();
        const LineStep step = m_lines.takeLine(rest);
        consumeTo(rest);
        // A line that outgrows a few buffers gets room for the bound at once, rather than
        // growing by doubling: each step would be a new mapping, faulted in and copied.
        const std::size_t size = line.size() + step.text.size();
        if (size > line.capacity() && size > kTextReadBuffer * 4)
            line.reserve(line.size() + m_lines.room() + step.text.size());
        line.append(step.text);
        if (step.ended)
            return;
        // The buffer is used up inside the line.
        if (!m_lines.skipping() && line.size() > kTextReadBuffer * 4)
            takeHole(line); // a long line that ran into a hole, up to the bound
        if (m_lines.skipping())
            skipHole();
    }
    m_lines.endInput(); // the last line has no line end
}

void TextFile::write(std::string_view text)
{
    requireMode(Mode::Write);
    m_out.append(text);
}

void TextFile::writeLineEnd()
{
    write("\r\n");
}

void TextFile::close()
{
    requireOpen();
    OwnedFd fd = std::move(m_fd);
    Mode mode = std::exchange(m_mode, Mode::Closed);
    int err = 0;
    if (mode == Mode::Write) {
        err = writeAll(fd.get(), m_out);
        // A full disk or a size limit can leave part of the text written: cut it off, still
        // under the lock, so the file is as it was and a retry writes the line once.
        if (err != 0 && m_writeFrom >= 0) {
            const auto length = static_cast<off_t>(m_writeFrom);
            while (::ftruncate(fd.get(), length) != 0 && errno == EINTR) { }
        }
        m_out.clear();
        m_writeFrom = -1;
    }
    if (const int closed = fd.close(); err == 0 && closed != 0 && closed != EINTR)
        err = closed;
    if (err != 0)
        throw ioErrorFromErrno(err);
}

} // namespace platform
