// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scores.h"

#include "platform/Error.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scores {

void AppendLine(const std::string &fileName, std::string_view text)
{
    platform::TextFile file(fileName);
    file.append();
    file.write(text);
    file.writeLineEnd();
    file.close(); // the whole line goes out here, in one write on the appending descriptor
}

std::string resultLine(std::string_view name, std::uint8_t score)
{
    std::string line(name);
    // A line break inside the name would split one result into several lines.
    for (char &c : line) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    line += ' ';
    line += std::to_string(score);
    return line;
}

const char *scoreFileName(int gameType)
{
    return gameType == 1 ? kSingleGameFile : kUntilLossFile;
}

void resetScoreFile(int gameType)
{
    platform::TextFile file(scoreFileName(gameType));
    file.rewrite();
    file.write(gameType == 1 ? "Velmorin 40" : "Velmorin 4");
    file.writeLineEnd();
    file.close();
}

std::vector<std::string> splitScoreLines(std::string_view content)
{
    // A NUL ends the content.
    if (auto nul = content.find('\0'); nul != std::string_view::npos)
        content = content.substr(0, nul);
    std::vector<std::string> lines;
    // Room for one item per LF, so that a file of a million lines is split without regrowing.
    lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    const char *p = content.data();
    const char *const end = p + content.size();
    while (p != end) {
        // A plain scan: find_first_of would look each byte up in the set of line ends.
        const char *stop = p;
        while (stop != end && *stop != '\r' && *stop != '\n')
            ++stop;
        lines.emplace_back(p, stop);
        p = stop;
        if (p != end && *p == '\r')
            ++p;
        if (p != end && *p == '\n')
            ++p;
    }
    return lines;
}

namespace {

// The whole file in one buffer; any failure is the file-open error for the list.
std::string readWhole(const std::string &fileName)
{
    int fd = platform::openFile(fileName, O_RDONLY);
    if (fd < 0)
        throw platform::fileOpenError(fileName, -fd);
    std::string content;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        content.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            throw platform::fileOpenError(fileName, err);
        }
        if (got == 0)
            break;
        content.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

} // namespace

std::vector<std::string> loadScoreLines(const std::string &fileName)
{
    return splitScoreLines(readWhole(fileName));
}

} // namespace scores
