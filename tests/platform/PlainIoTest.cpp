// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file to its end: the chunks, stopping early, a read cut short by a signal, errors.
#include "platform/PlainIo.h"

#include "TempDir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Opens a file of the TempDir, closed again on leaving the scope.
struct OpenFile
{
    explicit OpenFile(const char *name)
        : fd(::open(name, O_RDONLY | O_CLOEXEC))
    { }
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

TEST(ReadFileTest, HandsOverTheFileInChunksUntilTold)
{
    testing_support::TempDir dir;
    dir.write("ten",
        std::string("0123\0"
                    "56789",
            10));
    {
        OpenFile file("ten");
        std::vector<std::string> chunks;
        EXPECT_EQ(platform::readChunks(file.fd, 4,
                      [&](std::string_view chunk) {
                          chunks.emplace_back(chunk);
                          return true;
                      }),
            0);
        EXPECT_EQ(chunks,
            (std::vector<std::string> { "0123",
                std::string("\0"
                            "567",
                    4),
                "89" }));
    }
    {
        // A false from the callback ends the reading: nothing past the first chunk is read.
        OpenFile file("ten");
        int calls = 0;
        EXPECT_EQ(
            platform::readChunks(file.fd, 4, [&](std::string_view) { return ++calls > 5; }), 0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(::lseek(file.fd, 0, SEEK_CUR), 4);
    }
    std::string bytes = "kept ";
    EXPECT_EQ(platform::readWholeFile("ten", bytes), 0);
    EXPECT_EQ(bytes,
        std::string("kept 0123\0"
                    "56789",
            15))
        << "appended, NUL bytes and all";
    std::string bounded;
    EXPECT_EQ(platform::readWholeFile("ten", bounded, 10), 0);
    EXPECT_EQ(bounded.size(), 10u);
    EXPECT_EQ(platform::readWholeFile("ten", bounded = {}, 9), EFBIG);
    EXPECT_EQ(bounded, "") << "the chunk past the limit is not kept";
}

TEST(ReadFileTest, ReportsTheErrnoOfTheOpenOrTheRead)
{
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    std::string bytes;
    EXPECT_EQ(platform::readWholeFile("missing", bytes), ENOENT);
    EXPECT_EQ(platform::readWholeFile("folder", bytes), EISDIR);
    EXPECT_EQ(bytes, "");
    OpenFile folder("folder");
    EXPECT_EQ(platform::readChunks(folder.fd, 4, [](std::string_view) { return true; }), EISDIR);
}

TEST(ReadFileTest, AReadInterruptedByASignalIsRepeated)
{
    // A handler without SA_RESTART, so that the blocked read() returns EINTR.
    struct sigaction action = {}, previous = {};
    action.sa_handler = [](int) { /* only interrupts */ };
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pthread_t reader = ::pthread_self();
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::pthread_kill(reader, SIGUSR1); // while the reader waits for the pipe
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(::write(ends[1], "abc", 3), 3);
        ::close(ends[1]);
    });
    std::string got;
    const int err = platform::readChunks(ends[0], 16, [&](std::string_view chunk) {
        got.append(chunk);
        return true;
    });
    writer.join();
    ::close(ends[0]);
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(got, "abc");
}

} // namespace
