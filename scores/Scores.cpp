// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scores.h"

#include "facts/GameFiles.h"
#include "platform/Error.h"
#include "platform/PlainIo.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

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

void resetScoreFile(int gameType)
{
    platform::TextFile file(facts::scoreFileName(gameType));
    file.rewrite();
    file.write(facts::resetLine(gameType));
    file.writeLineEnd();
    file.close();
}

bool ScoreLineSplitter::feed(std::string_view bytes)
{
    if (m_ended)
        return false;
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    if (const void *nul = std::memchr(p, '\0', bytes.size())) {
        end = static_cast<const char *>(nul);
        m_ended = true;
    }
    while (p != end) {
        if (std::exchange(m_afterCr, false) && *p == '\n') {
            ++p;
            continue;
        }
        const char *stop = p;
        if (m_item.size() < m_limit) {
            // A plain scan, as far as the item has room: find_first_of would look each byte up
            // in the set of line ends.
            const char *room = p + std::min(std::size_t(end - p), m_limit - m_item.size());
            while (stop != room && *stop != '\r' && *stop != '\n')
                ++stop;
            if (stop != p) {
                m_open = true;
                m_item.append(p, stop);
            }
            if (stop == room && stop != end) {
                p = stop; // the item is full: on with the search for the line's end
                continue;
            }
        } else {
            // Only the line's end is wanted: memchr runs far faster over a line of megabytes.
            // (A file of lone CRs pays the LF search once per chunk per long line.)
            const void *lf = std::memchr(p, '\n', std::size_t(end - p));
            const char *limit = lf ? static_cast<const char *>(lf) : end;
            const void *cr = std::memchr(p, '\r', std::size_t(limit - p));
            stop = cr ? static_cast<const char *>(cr) : limit;
            m_open = m_open || stop != p;
        }
        if (stop == end)
            break;
        m_lines.push_back(std::move(m_item));
        m_item.clear();
        m_open = false;
        m_afterCr = *stop == '\r';
        p = stop + 1;
    }
    return !m_ended;
}

std::vector<std::string> ScoreLineSplitter::finish()
{
    if (m_open)
        m_lines.push_back(std::move(m_item));
    m_item.clear();
    m_open = false;
    return std::move(m_lines);
}

std::vector<std::string> splitScoreLines(std::string_view content, std::size_t itemLimit)
{
    if (auto nul = content.find('\0'); nul != std::string_view::npos)
        content = content.substr(0, nul);
    ScoreLineSplitter splitter(itemLimit);
    // Room for one item per LF, so that a file of a million lines is split without regrowing.
    splitter.reserve(
        static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    splitter.feed(content);
    return splitter.finish();
}

std::vector<std::string> loadScoreLines(const std::string &fileName, std::size_t itemLimit)
{
    int fd = platform::openFile(fileName, O_RDONLY);
    if (fd < 0)
        throw platform::fileOpenError(fileName, -fd);
    // Read in chunks and split as it comes: only the items are kept, never the whole file, and
    // reading stops at the first NUL, so a file that is a huge hole after a few bytes costs one
    // chunk.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); } // also when an allocation fails half-way
    } closer { fd };
    // Under a shared lock, as the writers hold an exclusive one while they write: the list never
    // shows the first half of a line that another copy is still writing, nor a reset half done.
    if (const int err = platform::lockFile(fd, LOCK_SH); err != 0)
        throw platform::fileOpenError(fileName, err);
    ScoreLineSplitter splitter(itemLimit);
    // 256 KB: a file of megabytes in fewer reads, the chunk still within the cache.
    const int err = platform::readChunks(
        fd, 256 * 1024, [&](std::string_view chunk) { return splitter.feed(chunk); });
    if (err != 0)
        throw platform::fileOpenError(fileName, err);
    return splitter.finish();
}

} // namespace scores
