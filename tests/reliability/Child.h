// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A case run in a forked child, for what must not touch the test process: a file-size limit, a
// mount of its own. The child sends back named texts; the parent checks them and how the child
// ended (a signal that killed it shows as such).

#include <cerrno>
#include <csignal>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {

class ChildReport
{
public:
    explicit ChildReport(int fd)
        : m_fd(fd)
    { }
    void put(std::string_view key, std::string_view value)
    {
        send(std::to_string(key.size()) + ":" + std::string(key));
        send(std::to_string(value.size()) + ":" + std::string(value));
    }

private:
    void send(const std::string &bytes)
    {
        std::string_view rest = bytes;
        while (!rest.empty()) {
            ssize_t put = ::write(m_fd, rest.data(), rest.size());
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                ::_exit(4);
            rest.remove_prefix(static_cast<std::size_t>(put));
        }
    }
    int m_fd;
};

struct ChildResult
{
    int status = 0; // as waitpid gives it
    std::map<std::string, std::string> report;

    bool endedNormally() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::string howItEnded() const
    {
        if (WIFSIGNALED(status))
            return "killed by signal " + std::to_string(WTERMSIG(status));
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    std::string at(const std::string &key) const
    {
        auto it = report.find(key);
        return it == report.end() ? "<not reported>" : it->second;
    }
};

// Runs `body` in a child process; an exception in it is reported as "exception".
inline ChildResult runChild(const std::function<void(ChildReport &)> &body)
{
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(out[0]);
        ChildReport report(out[1]);
        try {
            body(report);
        } catch (const std::exception &e) {
            report.put("exception", e.what());
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string bytes;
    char chunk[4096];
    for (;;) {
        ssize_t got = ::read(out[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    ChildResult result;
    while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) { }
    // Length-prefixed key, value, key, value ...
    std::string_view rest = bytes;
    auto next = [&rest](std::string &into) {
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos)
            return false;
        const std::size_t size = std::stoul(std::string(rest.substr(0, colon)));
        into = std::string(rest.substr(colon + 1, size));
        rest.remove_prefix(colon + 1 + size);
        return true;
    };
    std::string key, value;
    while (next(key) && next(value))
        result.report[key] = value;
    return result;
}

} // namespace reliability
