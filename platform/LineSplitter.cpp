// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSplitter.h"

#include "Scan.h"

#include <algorithm>

namespace platform {

namespace {
constexpr char kCtrlZ = 0x1A;
}

LineStart LineSplitter::startLine(std::string_view &bytes)
{
    if (m_state == State::Ended)
        return LineStart::FileEnd;
    if (m_state != State::Between)
        return LineStart::Line;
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
    if (m_rules.ctrlZ && bytes.front() == kCtrlZ) {
        m_state = State::Ended;
        return LineStart::FileEnd;
    }
    m_state = m_rules.maxLineBytes == 0 ? State::Skip : State::Text;
    m_cut = false;
    m_taken = 0;
    return LineStart::Line;
}

LineStep LineSplitter::takeLine(std::string_view &bytes)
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
        p = m_rules.ctrlZ ? findFirstOf<'\n', '\r', kCtrlZ>(begin, end)
                          : findFirstOf<'\n', '\r'>(begin, end);
        const std::size_t take = std::min(static_cast<std::size_t>(p - begin), room());
        step.text = { begin, take };
        m_taken += take;
        if (room() == 0) {
            // Past the bound the text is dropped and only the line's end is looked for.
            m_state = State::Skip;
        } else if (p != end && *p == kCtrlZ) {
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

void LineSplitter::endInput()
{
    if (m_state == State::Text || m_state == State::Skip)
        m_state = State::Between;
    m_lfMayFollow = false;
}

void LineSplitter::takeUnreadText(std::size_t count)
{
    m_taken += std::min(count, room());
    if (m_state == State::Text && room() == 0)
        m_state = State::Skip;
}

BufferLines splitLines(std::string_view bytes, LineRules rules)
{
    BufferLines result;
    LineSplitter splitter(rules);
    // The whole buffer is one chunk, so a line's text is one piece.
    while (splitter.startLine(bytes) == LineStart::Line) {
        const LineStep step = splitter.takeLine(bytes);
        result.lines.push_back({ step.text, splitter.cutByCtrlZ() });
        if (!step.ended)
            splitter.endInput(); // the last line has no line end
    }
    if (splitter.fileEnded())
        result.unread = bytes;
    return result;
}

} // namespace platform
