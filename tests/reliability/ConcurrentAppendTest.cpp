// SPDX-License-Identifier: GPL-3.0-or-later
// Several copies of the game finishing games in one folder at the same moment: every result line
// arrives whole, none is lost, none is mixed with another, and each player's lines keep their
// order.
#include "TempDir.h"

#include "scores/Scores.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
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

[[noreturn]] void appendAll(int process, int startFd)
{
    char go;
    // Everyone waits until the parent closes the pipe, so that all start together.
    while (::read(startFd, &go, 1) < 0) { }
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
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            appendAll(p, start[0]);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an appender failed";
    }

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

} // namespace
