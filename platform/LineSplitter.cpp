// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSplitter.h"

namespace platform {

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
