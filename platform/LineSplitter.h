// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bounds.h"
#include "Scan.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace platform {

// The lines of the game's text files. A line ends at LF, CR LF or a lone CR. A Ctrl-Z at the
// start of a line ends the file; one inside a line ends that line's text and the rest of the line
// is skipped. A line keeps at most kMaxLineBytes bytes of its text (Bounds.h); the rest of a
// longer line is passed over (its end is still found, so the next line is the next one in the
// file).
inline constexpr char kLineCtrlZ = 0x1A;

struct LineRules
{
    bool ctrlZ = true; // false: a Ctrl-Z is text like any other byte
    std::size_t maxLineBytes = kMaxLineBytes;
};

// Rules that keep every byte of every line, for tools that rewrite a file line by line.
inline constexpr LineRules kLineEndsOnly { false, std::numeric_limits<std::size_t>::max() };

enum class LineStart {
    Line, // a line begins at the front of the bytes
    FileEnd, // a Ctrl-Z at the line start: there are no more lines
    NeedMore, // the bytes ran out first: feed the next ones (at the end of the input: no line)
};

struct LineStep
{
    std::string_view text; // the next piece of the line's text, a view of the bytes fed
    bool ended = false; // the line's end was taken; else the bytes ran out inside the line
};

// Splits bytes that come in chunks (the buffers of a file read) into lines; nothing but the rules
// lives here, no reading. Every call takes what it uses from the front of `bytes`, and the state
// between two chunks is kept: a CR at the end of one chunk and an LF at the start of the next are
// one line end, and a line skipped past a Ctrl-Z or the bound stays skipped.
class LineSplitter
{
public:
    LineSplitter() = default;
    explicit LineSplitter(LineRules rules)
        : m_rules(rules)
    { }

    // Called between lines: whether another line begins. Within a line it is Line at once.
    LineStart startLine(std::string_view &bytes);
    // The line's text up to its end or the end of `bytes`, whichever comes first; starts the
    // line first where needed (then at the end of the file: no text and `ended`).
    LineStep takeLine(std::string_view &bytes);
    // At the end of the input, inside a line: that line has ended too.
    void endInput();

    // The rest of the current line is passed over: only its end is still looked for.
    bool skipping() const { return m_state == State::Skip; }
    // How many more bytes of text the current line may keep.
    std::size_t room() const { return m_rules.maxLineBytes - m_taken; }
    // Counts `count` (at most room()) bytes of text that the caller added to the line without
    // passing them through here: the NUL bytes of a file's hole, which hold no stop.
    void takeUnreadText(std::size_t count);
    // The current or last line lost the rest of its text to a Ctrl-Z inside it.
    bool cutByCtrlZ() const { return m_cut; }
    // A Ctrl-Z at a line start was met.
    bool fileEnded() const { return m_state == State::Ended; }
    // startLine() found a line that has not ended yet.
    bool inLine() const { return m_state == State::Text || m_state == State::Skip; }

private:
    enum class State { Between, Text, Skip, Ended };

    LineRules m_rules;
    State m_state = State::Between;
    bool m_lfMayFollow = false; // the last line ended at a CR: an LF next belongs to it
    bool m_cut = false;
    std::size_t m_taken = 0; // text bytes of the current line
};

// The readers call these once or twice a line: inline, so that a short line costs no more than
// the search itself.
inline LineStart LineSplitter::startLine(std::string_view &bytes)
{
    if (m_state != State::Between)
        return m_state == State::Ended ? LineStart::FileEnd : LineStart::Line;
    if (bytes.empty())
        return LineStart::NeedMore;
    if (m_lfMayFollow) {
        m_lfMayFollow = false;
        if (bytes.front() == '\n') {
            bytes.remove_prefix(1);
            if (bytes.empty())
                return LineStart::NeedMore;
        }
    }
    if (m_rules.ctrlZ && bytes.front() == kLineCtrlZ) {
        m_state = State::Ended;
        return LineStart::FileEnd;
    }
    m_state = State::Text;
    m_cut = false;
    m_taken = 0;
    return LineStart::Line;
}

inline LineStep LineSplitter::takeLine(std::string_view &bytes)
{
    switch (startLine(bytes)) {
    case LineStart::Line:
        break;
    case LineStart::FileEnd:
        return { {}, true };
    case LineStart::NeedMore:
        return {};
    }
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    LineStep step;
    const char *p = begin;
    if (m_state == State::Text) {
        p = m_rules.ctrlZ ? findFirstOf<'\n', '\r', kLineCtrlZ>(begin, end)
                          : findFirstOf<'\n', '\r'>(begin, end);
        const std::size_t take = std::min(static_cast<std::size_t>(p - begin), room());
        step.text = { begin, take };
        m_taken += take;
        if (room() == 0) {
            // Past the bound the text is dropped and only the line's end is looked for.
            m_state = State::Skip;
        } else if (p != end && *p == kLineCtrlZ) {
            m_cut = true;
            m_state = State::Skip;
        }
    }
    if (m_state == State::Skip)
        p = findFirstOf<'\n', '\r'>(p, end);
    if (p == end) {
        bytes = {};
        return step;
    }
    m_lfMayFollow = *p == '\r';
    m_state = State::Between;
    bytes.remove_prefix(static_cast<std::size_t>(p + 1 - begin));
    step.ended = true;
    return step;
}

inline void LineSplitter::endInput()
{
    if (m_state == State::Text || m_state == State::Skip)
        m_state = State::Between;
    m_lfMayFollow = false;
}

inline void LineSplitter::takeUnreadText(std::size_t count)
{
    m_taken += std::min(count, room());
    if (m_state == State::Text && room() == 0)
        m_state = State::Skip;
}

// One line of a whole buffer.
struct BufferLine
{
    std::string_view text;
    bool cutByCtrlZ = false;
};

struct BufferLines
{
    std::vector<BufferLine> lines;
    std::string_view unread; // from a Ctrl-Z that ends the file to the buffer's end
};

// The lines of a whole buffer; with the default rules, the lines the game reads from a file that
// holds these bytes.
BufferLines splitLines(std::string_view bytes, LineRules rules = {});

} // namespace platform
