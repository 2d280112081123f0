// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "facts/GameType.h"
#include "platform/Error.h"
#include "platform/LineSplitter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

// Appends `text` and CR LF to the existing file `fileName` in one write; never creates it. The
// line arrives whole or not at all, also when other copies of the game append or reset the file
// at the same moment.
void AppendLine(const std::string &fileName, std::string_view text);

// "name score": the name (CR, LF and NUL made spaces), one space, the score in decimal.
std::string resultLine(std::string_view name, std::uint8_t score);

// The reset of a game type's score file (1 or 2): the file holding only its default line.
// A reset waits for an append of another copy that is under way and then replaces the whole
// content, that line included; an append that waited for the reset follows the default line.
void resetScoreFile(int gameType);

// The closing's last write failed: the result lines it gave up (game bytes), and the reason.
class NotSaved : public platform::IoError
{
public:
    NotSaved(int code, std::vector<std::string> lines, const std::string &reason);
    const std::vector<std::string> &lines() const { return m_lines; }
    const std::string &reason() const { return m_reason; }

    // The sentence that names `shown`, the lines as they are to be shown, before the reason.
    static std::string message(const std::vector<std::string> &shown, const std::string &reason);

private:
    std::vector<std::string> m_lines;
    std::string m_reason;
};

// The result lines of finished games that are not in their score files yet, oldest first for
// each file. A line is composed once, when its game ends, and leaves only once it is written, so
// each reaches its file exactly once and after the older lines of that file.
class KeptLines
{
public:
    // A finished game's line for the score file of `gameType` (1 or 2), behind the lines kept
    // for that file before it.
    void keep(int gameType, std::string line);

    // Appends the kept lines, each file's oldest first. A file whose line fails keeps that line
    // and the ones after it; the other file is still written. Throws the first failure.
    void write();

    // The last write, when the game is closing: a line that still fails is given up, and the
    // error then says which scores were not saved.
    void writeBeforeExit();

    bool empty() const { return m_lines[0].empty() && m_lines[1].empty(); }
    // The kept lines of the score file of `gameType`, oldest first.
    const std::deque<std::string> &of(int gameType) const { return m_lines[index(gameType)]; }
    void clear();

private:
    static std::size_t index(int gameType) { return gameType == facts::kSingleGame ? 0 : 1; }

    std::array<std::deque<std::string>, 2> m_lines;
};

inline constexpr std::size_t kWholeLines = static_cast<std::size_t>(-1);

// Splits a score file's content into the items of the score list, chunk by chunk as it is read.
// The content ends at its first NUL; up to there its lines end as the game's text files' lines
// do (LF, CR LF or a lone CR), and a Ctrl-Z is text. Each item keeps at most `itemLimit` bytes of
// its line (the rest of the line is dropped, its end still found), so a line of any length costs
// no more than the list can show of it.
class ScoreLineSplitter
{
public:
    explicit ScoreLineSplitter(std::size_t itemLimit = kWholeLines)
        : m_splitter(platform::LineRules { false, itemLimit })
    { }

    // False once a NUL was met: nothing after it belongs to the content.
    bool feed(std::string_view bytes);
    // The items, with the last line if it has no line end.
    std::vector<std::string> finish();

    void reserve(std::size_t items) { m_lines.reserve(items); }

private:
    platform::LineSplitter m_splitter;
    std::vector<std::string> m_lines;
    std::string m_item;
    bool m_ended = false; // a NUL was met
};

std::vector<std::string> splitScoreLines(
    std::string_view content, std::size_t itemLimit = kWholeLines);

// Reads a score file up to its first NUL and splits it, under a shared lock so that a line that
// another copy of the game is writing is read whole; a file that cannot be read, or that stays
// locked for longer than a writer takes, raises FileOpenError.
std::vector<std::string> loadScoreLines(
    const std::string &fileName, std::size_t itemLimit = kWholeLines);

} // namespace scores
