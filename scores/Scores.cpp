// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scores.h"

#include "facts/GameFiles.h"
#include "platform/Bounds.h"
#include "platform/Error.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <exception>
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

void KeptLines::keep(int gameType, std::string line)
{
    m_lines[index(gameType)].push_back(std::move(line));
}

void KeptLines::write()
{
    std::exception_ptr first;
    for (const int gameType : { facts::kSingleGame, facts::kUntilLossGame }) {
        std::deque<std::string> &lines = m_lines[index(gameType)];
        try {
            while (!lines.empty()) {
                AppendLine(facts::scoreFileName(gameType), lines.front());
                lines.pop_front(); // only once it is in the file: written once, never lost
            }
        } catch (const platform::Error &) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void KeptLines::writeBeforeExit()
{
    try {
        write();
    } catch (const platform::Error &error) {
        std::vector<std::string> lines;
        for (const auto &kept : m_lines)
            lines.insert(lines.end(), kept.begin(), kept.end());
        clear();
        throw NotSaved(error.code(), std::move(lines), error.what());
    }
}

NotSaved::NotSaved(int code, std::vector<std::string> lines, const std::string &reason)
    : platform::IoError(code, message(lines, reason))
    , m_lines(std::move(lines))
    , m_reason(reason)
{ }

std::string NotSaved::message(const std::vector<std::string> &shown, const std::string &reason)
{
    std::string names;
    for (const std::string &line : shown)
        names += (names.empty() ? "\"" : ", \"") + line + '"';
    // The reason last, where the box puts its full stop.
    return (shown.size() == 1 ? "The score " + names + " was not saved. "
                              : "The scores " + names + " were not saved. ")
        + reason;
}

void KeptLines::clear()
{
    for (auto &lines : m_lines)
        lines.clear();
}

namespace {
// A score file's content ends at its first NUL, as the list has always shown it.
std::string_view beforeNul(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}
} // namespace

bool ScoreLineSplitter::feed(std::string_view bytes)
{
    if (m_ended)
        return false;
    const std::string_view content = beforeNul(bytes);
    m_ended = content.size() < bytes.size();
    bytes = content;
    while (!bytes.empty()) {
        const platform::LineStep step = m_splitter.takeLine(bytes);
        if (!step.ended) {
            m_item.append(step.text); // the chunk ended inside the line, or right after its CR
            break;
        }
        if (m_item.empty()) {
            m_lines.emplace_back(step.text); // a line within one chunk, the most common
        } else {
            m_lines.push_back(std::move(m_item.append(step.text)));
            m_item.clear();
        }
    }
    return !m_ended;
}

std::vector<std::string> ScoreLineSplitter::finish()
{
    if (m_splitter.inLine())
        m_lines.push_back(std::move(m_item)); // the last line, without its line end
    m_splitter.endInput();
    m_item.clear();
    return std::move(m_lines);
}

std::vector<std::string> splitScoreLines(std::string_view content, std::size_t itemLimit)
{
    content = beforeNul(content); // so that no line end past the content is counted
    ScoreLineSplitter splitter(itemLimit);
    // Room for one item per LF, so that a file of a million lines is split without regrowing.
    splitter.reserve(
        static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    splitter.feed(content);
    return splitter.finish();
}

std::vector<std::string> loadScoreLines(const std::string &fileName, std::size_t itemLimit)
{
    // Read in chunks and split as it comes (platform/Bounds.h), so a file that is a huge hole
    // after a few bytes costs one chunk. Under a shared lock: the list never shows the first half
    // of a line that another copy is still writing, nor a reset half done.
    ScoreLineSplitter splitter(itemLimit);
    const int err = platform::readLocked(fileName, platform::kScoreReadChunk,
        [&](std::string_view chunk) { return splitter.feed(chunk); });
    if (err != 0)
        throw platform::fileOpenError(fileName, err);
    return splitter.finish();
}

} // namespace scores
