#include "Scores.h"

#include "platform/Error.h"
#include "platform/TextFile.h"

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
    std::size_t pos = 0;
    const std::size_t size = content.size();
    while (pos < size) {
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = size;
        lines.emplace_back(content.substr(pos, end - pos));
        pos = end;
        if (pos < size && content[pos] == '\r')
            ++pos;
        if (pos < size && content[pos] == '\n')
            ++pos;
    }
    return lines;
}

namespace {

// The whole file in one buffer; any failure is the file-open error for the list.
std::string readWhole(const std::string &fileName)
{
    int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw platform::fileOpenError(fileName, errno);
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
