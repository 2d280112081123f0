// SPDX-License-Identifier: GPL-3.0-or-later
// Several copies of the game finishing games in one folder at the same moment: every result line
// arrives whole, none is lost, none is mixed with another, and each player's lines keep their
// order; and while another copy resets the file, the file still holds only whole lines.
#include "TempDir.h"

#include "scores/Scores.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kProcesses = 8;
constexpr int kLinesEach = 1000;

// Lines of different lengths, some longer than a pipe's atomic write, all told apart.
std::string nameOf(int process, int line)
{
    std::string name = "P";
    name += std::to_string(process);
    name += '-';
    name += std::to_string(line);
    name += '-';
    name.append(static_cast<std::size_t>(line * 37 % 5000), static_cast<char>(0xC0 + process));
    return name;
}

// Everyone waits until the parent closes the pipe, so that all start together.
void waitFor(int fd)
{
    char go;
    while (::read(fd, &go, 1) < 0) { }
}

// Starts kProcesses children, `child(p)` in child p; it ends the child.
template<typename Child> std::vector<pid_t> forkProcesses(Child child)
{
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        if (pid < 0)
            throw std::runtime_error("fork failed");
        if (pid == 0)
            child(p);
        children.push_back(pid);
    }
    return children;
}

// Waits for the children; each must have exited with status 0.
void expectCleanExits(const std::vector<pid_t> &children, const char *who)
{
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << who << " failed";
    }
}

[[noreturn]] void appendAll(int process, int startFd)
{
    waitFor(startFd);
    try {
        for (int i = 0; i < kLinesEach; ++i)
            scores::AppendLine("2.resurs", scores::resultLine(nameOf(process, i), std::uint8_t(i)));
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

TEST(ConcurrentAppendTest, EightProcessesLoseAndTearNoLine)
{
    testing_support::TempDir dir;
    dir.write("2.resurs", "");
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const std::vector<pid_t> children = forkProcesses([&](int p) {
        ::close(start[1]);
        appendAll(p, start[0]);
    });
    ::close(start[0]);
    ::close(start[1]);
    ASSERT_NO_FATAL_FAILURE(expectCleanExits(children, "an appender"));

    const std::string content = dir.read("2.resurs");
    std::size_t expectedSize = 0;
    for (int p = 0; p < kProcesses; ++p) {
        for (int i = 0; i < kLinesEach; ++i)
            expectedSize += scores::resultLine(nameOf(p, i), std::uint8_t(i)).size() + 2;
    }
    EXPECT_EQ(content.size(), expectedSize) << "bytes lost or added";
    ASSERT_TRUE(content.ends_with("\r\n"));

    const std::vector<std::string> lines = scores::splitScoreLines(content);
    std::vector<int> next(kProcesses, 0);
    int whole = 0;
    for (const std::string &line : lines) {
        int p = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "P%d-%d-", &p, &i), 2)
            << "torn line: " << line.substr(0, 40);
        ASSERT_TRUE(p >= 0 && p < kProcesses) << line.substr(0, 40);
        ASSERT_EQ(line, scores::resultLine(nameOf(p, i), std::uint8_t(i))) << "torn line";
        ASSERT_EQ(i, next[p]) << "process " << p << " lines out of order";
        ++next[p];
        ++whole;
    }
    EXPECT_EQ(whole, kProcesses * kLinesEach);
    for (int p = 0; p < kProcesses; ++p)
        EXPECT_EQ(next[p], kLinesEach) << "process " << p;
    std::printf("[ figures  ] %d processes appended %d lines at once: %d whole, %d lost\n",
        kProcesses, kProcesses * kLinesEach, whole, kProcesses * kLinesEach - whole);
}

// What the appenders and the resetter did, in memory that they share with the test.
struct Tally
{
    std::atomic<long> appended[kProcesses];
    std::atomic<long> resets;
    std::atomic<long> failures;
    std::atomic<long> longestMicros; // the slowest append or reset, lock wait included
    char firstFailure[200];
};

constexpr const char *kResetLine = "Velmorin 4";
constexpr auto kRaceTime = std::chrono::seconds(10);

// "" when every line of `content` is whole (the reset line or a result line that some process
// wrote) and the content ends with its line end; else the first line that is not.
std::string firstBadLine(std::string_view content, std::vector<long> *lastIndex = nullptr)
{
    if (!content.empty() && !content.ends_with("\r\n"))
        return "no line end at the end: "
            + std::string(content.substr(content.size() > 40 ? content.size() - 40 : 0));
    const std::vector<std::string> lines = scores::splitScoreLines(content);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        if (line == kResetLine) {
            if (n != 0)
                return "the reset line below line 1";
            continue;
        }
        int p = -1;
        int i = -1;
        if (std::sscanf(line.c_str(), "P%d-%d-", &p, &i) != 2 || p < 0 || p >= kProcesses || i < 0
            || line != scores::resultLine(nameOf(p, i), std::uint8_t(i)))
            return "torn or foreign line " + std::to_string(n + 1) + ": " + line.substr(0, 40);
        if (lastIndex) {
            if (i <= (*lastIndex)[p])
                return "process " + std::to_string(p) + " lines out of order";
            (*lastIndex)[p] = i;
        }
    }
    return "";
}

// The file as the game's copies see it between two of their writes: read under a shared lock.
std::string snapshot(const char *name)
{
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "";
    ::flock(fd, LOCK_SH);
    std::string content;
    char chunk[64 * 1024];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        content.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return content;
}

// Runs one append or reset, keeping the longest time one took.
template<typename Write> void timed(Tally &tally, Write write)
{
    const auto start = std::chrono::steady_clock::now();
    write();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long took
        = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    long longest = tally.longestMicros;
    while (took > longest && !tally.longestMicros.compare_exchange_weak(longest, took)) { }
}

void noteFailure(Tally &tally, const char *what)
{
    if (tally.failures++ == 0)
        std::strncpy(tally.firstFailure, what, sizeof tally.firstFailure - 1);
}

// Appends until the time is up, then once more when told that the resets are over.
[[noreturn]] void appendUntil(Tally &tally, int process, int startFd, int lastFd)
{
    waitFor(startFd);
    const auto end = std::chrono::steady_clock::now() + kRaceTime;
    long i = 0;
    auto appendOne = [&] {
        try {
            timed(tally, [&] {
                scores::AppendLine(
                    "2.resurs", scores::resultLine(nameOf(process, int(i)), std::uint8_t(i)));
            });
            ++tally.appended[process];
            ++i;
        } catch (const std::exception &e) {
            noteFailure(tally, e.what());
        }
    };
    while (std::chrono::steady_clock::now() < end)
        appendOne();
    waitFor(lastFd);
    appendOne();
    ::_exit(0);
}

[[noreturn]] void resetUntil(Tally &tally, int startFd)
{
    waitFor(startFd);
    const auto end = std::chrono::steady_clock::now() + kRaceTime;
    while (std::chrono::steady_clock::now() < end) {
        try {
            timed(tally, [] { scores::resetScoreFile(2); });
            ++tally.resets;
        } catch (const std::exception &e) {
            noteFailure(tally, e.what());
        }
    }
    ::_exit(0);
}

// A reset replaces whatever the file holds, lines appended just before it included: that is
// what a reset is for. What it must never do is cut into a line, or leave part of one; and a line
// reported as written after the last reset is in the file.
TEST(ConcurrentAppendTest, EightAppendersAndAResetterLeaveOnlyWholeLines)
{
    testing_support::TempDir dir;
    scores::resetScoreFile(2);
    void *shared
        = ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Tally &tally = *new (shared) Tally {};
    int start[2];
    int last[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(last), 0);
    const std::vector<pid_t> appenders = forkProcesses([&](int p) {
        ::close(start[1]);
        ::close(last[1]);
        appendUntil(tally, p, start[0], last[0]);
    });
    const pid_t resetter = ::fork();
    ASSERT_GE(resetter, 0);
    if (resetter == 0) {
        ::close(start[1]);
        ::close(last[1]);
        resetUntil(tally, start[0]);
    }
    ::close(start[0]);
    ::close(last[0]);
    ::close(start[1]); // go

    // Looks at the file all the while: a torn line could be overwritten by the next reset.
    long snapshots = 0;
    std::string bad;
    const auto end = std::chrono::steady_clock::now() + kRaceTime;
    while (std::chrono::steady_clock::now() < end && bad.empty()) {
        bad = firstBadLine(snapshot("2.resurs"));
        ++snapshots;
    }
    ASSERT_NO_FATAL_FAILURE(expectCleanExits({ resetter }, "the resetter"));
    ::close(last[1]); // the resets are over: one more line each
    ASSERT_NO_FATAL_FAILURE(expectCleanExits(appenders, "an appender"));
    EXPECT_EQ(bad, "") << "after " << snapshots << " looks at the file";

    const std::string content = dir.read("2.resurs");
    std::vector<long> lastIndex(kProcesses, -1);
    EXPECT_EQ(firstBadLine(content, &lastIndex), "");
    long appended = 0;
    for (int p = 0; p < kProcesses; ++p) {
        appended += tally.appended[p];
        EXPECT_EQ(lastIndex[p], tally.appended[p] - 1)
            << "process " << p << ": its line after the last reset is missing";
    }
    EXPECT_EQ(tally.failures.load(), 0) << tally.firstFailure;
    EXPECT_GT(tally.resets.load(), 0);
    std::printf("[ figures  ] %d processes appended %ld lines while 1 reset the file %ld times in "
                "%lld s: %ld looks at the file, %s; %ld failed writes; the slowest write took "
                "%.1f ms\n",
        kProcesses, appended, tally.resets.load(), static_cast<long long>(kRaceTime.count()),
        snapshots, bad.empty() ? "none with a torn line" : "the last with a bad line",
        tally.failures.load(), double(tally.longestMicros.load()) / 1000);
    ::munmap(shared, sizeof(Tally));
}

} // namespace
