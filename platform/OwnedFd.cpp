// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnedFd.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform {

OwnedFd::~OwnedFd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

OwnedFd &OwnedFd::operator=(OwnedFd &&other) noexcept
{
    // Without this check a self-move would close the descriptor and lose it.
    if (this != &other) {
        close();
        m_fd = other.release();
    }
    return *this;
}

int OwnedFd::release() noexcept
{
    return std::exchange(m_fd, -1);
}

int OwnedFd::close() noexcept
{
    // Given up before closing, so the destructor cannot close the same number again, even after an
    // error.
    const int fd = release();
    return fd < 0 || ::close(fd) == 0 ? 0 : errno;
}

} // namespace platform
