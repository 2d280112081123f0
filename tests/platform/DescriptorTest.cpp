// SPDX-License-Identifier: GPL-3.0-or-later
// An owned descriptor is closed once, on every way out; the locked read shares a file with other
// readers and waits for a writer to finish.
#include "platform/OwnedFd.h"
#include "platform/TextFile.h"

#include "TempDir.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

bool isOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1;
}

int openNull()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

TEST(OwnedFdTest, ClosesItsDescriptorOnceOnEveryWayOut)
{
    int fd = -1;
    try {
        const platform::OwnedFd owned(openNull());
        fd = owned.get();
        ASSERT_TRUE(isOpen(fd));
        throw std::runtime_error("leaving early");
    } catch (const std::runtime_error &) { }
    EXPECT_FALSE(isOpen(fd)) << "closed by the unwinding";

    {
        platform::OwnedFd owned(openNull());
        fd = owned.release();
    }
    EXPECT_TRUE(isOpen(fd)) << "handed over, so left open";
    ::close(fd);

    int reused = -1;
    {
        platform::OwnedFd owned(openNull());
        const int number = owned.get();
        EXPECT_EQ(owned.close(), 0);
        EXPECT_FALSE(isOpen(number));
        reused = openNull(); // the lowest free number: the one just closed
        EXPECT_EQ(reused, number);
        EXPECT_EQ(owned.close(), 0) << "nothing left to close";
    }
    EXPECT_TRUE(isOpen(reused)) << "the owner closed a number it no longer owns";
    ::close(reused);

    platform::OwnedFd stale(reused); // already closed above
    EXPECT_EQ(stale.close(), EBADF);
}

// Moved on, a descriptor has one owner still: the new one closes it, and an owner given another
// closes the one it had.
TEST(OwnedFdTest, AMovedDescriptorIsClosedByItsNewOwnerOnly)
{
    int first = -1;
    int second = -1;
    {
        platform::OwnedFd from(openNull());
        first = from.get();
        platform::OwnedFd to(std::move(from));
        EXPECT_EQ(from.get(), -1);
        EXPECT_EQ(to.get(), first);
        platform::OwnedFd other(openNull());
        second = other.get();
        to = std::move(other);
        EXPECT_FALSE(isOpen(first)) << "the descriptor it had was left open";
        EXPECT_TRUE(isOpen(second));
    }
    EXPECT_FALSE(isOpen(second));
}

std::string readLockedWhole(const char *name, int &err)
{
    std::string bytes;
    err = platform::readLocked(name, 3, [&](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    });
    return bytes;
}

TEST(ReadLockedTest, ReadsBesideOtherReadersAndAfterAWriter)
{
    testing_support::TempDir dir;
    dir.write("1.resurs", "Velmorin 40\r\n");
    const platform::OwnedFd holder(::open("1.resurs", O_RDWR | O_CLOEXEC));
    ASSERT_GE(holder.get(), 0);

    // Readers do not hold one another up.
    ASSERT_EQ(::flock(holder.get(), LOCK_SH), 0);
    int err = -1;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readLockedWhole("1.resurs", err), "Velmorin 40\r\n");
    EXPECT_EQ(err, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // A writer's line is read whole once it is done, never half of it.
    ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
    ASSERT_EQ(::pwrite(holder.get(), "Nonam", 5, 13), 5);
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(::pwrite(holder.get(), "e 7\r\n", 5, 18), 5);
        ::flock(holder.get(), LOCK_UN);
    });
    start = std::chrono::steady_clock::now();
    const std::string bytes = readLockedWhole("1.resurs", err);
    const auto waited = std::chrono::steady_clock::now() - start;
    writer.join();
    EXPECT_EQ(bytes, "Velmorin 40\r\nNoname 7\r\n");
    EXPECT_EQ(err, 0);
    EXPECT_GE(waited, std::chrono::milliseconds(250));
}

TEST(ReadLockedTest, ReportsTheErrnoOfTheOpen)
{
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    int err = 0;
    EXPECT_EQ(readLockedWhole("missing", err), "");
    EXPECT_EQ(err, ENOENT);
    EXPECT_EQ(readLockedWhole("pipe", err), "") << "a pipe is never read: it could block";
    EXPECT_EQ(err, EACCES);
}

} // namespace
