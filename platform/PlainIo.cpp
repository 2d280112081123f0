// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainIo.h"

#include "OwnedFd.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace platform {

// Each view passed to `take` points into one reused buffer and holds only during that call. End of
// file and a `take` that returns false both give 0, so a caller that stops early must note why
// itself.
int readChunks(int fd, std::size_t chunkSize, const std::function<bool(std::string_view)> &take)
{
    std::vector<char> chunk(chunkSize);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0 || !take({ chunk.data(), static_cast<std::size_t>(got) }))
            return 0;
    }
}

// Appends to `bytes` without clearing it; after an error the chunks read so far remain there.
int readWholeFile(const std::string &path, std::string &bytes, std::size_t limit)
{
    int opened;
    do {
        opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0)
        return errno;
    const OwnedFd fd(opened); // closed also when the string cannot grow
    std::size_t taken = 0;
    bool tooLarge = false;
    const int err = readChunks(fd.get(), 64 * 1024, [&](std::string_view chunk) {
        taken += chunk.size();
        // Checked before appending: with a limit of 100000, a first chunk of 65536 bytes is kept,
        // a second full one makes 131072 and ends in EFBIG. Exactly the limit still passes.
        tooLarge = taken > limit;
        if (!tooLarge)
            bytes.append(chunk);
        return !tooLarge;
    });
    return err != 0 ? err : tooLarge ? EFBIG : 0;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (put == 0)
            return EIO; // no progress and no reason: do not spin
        // A write may take only part: after 4 of 10 bytes, the next round offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

void ignoreFileSizeSignal()
{
    struct sigaction current = {};
    // Only the default action, which ends the process, is replaced; a handler already set stays.
    // Once ignored, an oversized write fails with EFBIG instead, which writeAll returns.
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace platform
