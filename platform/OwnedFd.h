// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// A file descriptor with one owner, closed when the owner goes: on every way out of a scope, an
// exception included. -1 owns nothing.
class OwnedFd
{
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) noexcept
        : m_fd(fd)
    { }
    ~OwnedFd();
    OwnedFd(const OwnedFd &) = delete;
    OwnedFd &operator=(const OwnedFd &) = delete;
    // Handed on whole: the one given away owns nothing after.
    OwnedFd(OwnedFd &&other) noexcept
        : m_fd(other.release())
    { }
    OwnedFd &operator=(OwnedFd &&other) noexcept;

    int get() const { return m_fd; }
    // Hands the descriptor over to the caller, who closes it.
    int release() noexcept;
    // Closes it now, for a caller who wants the verdict: 0, or the errno of the close (a write
    // that the file system had deferred can fail here).
    int close() noexcept;

private:
    int m_fd = -1;
};

} // namespace platform
