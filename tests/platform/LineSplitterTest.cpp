// SPDX-License-Identifier: GPL-3.0-or-later
// The line splitter: every rule case read whole and fed in chunks cut at every edge, since a
// file's buffer can end anywhere; a file's end that stays the end; the rest of a line counted
// past the bound without being fed.
#include "LineCases.h"

#include "platform/LineSplitter.h"
#include "platform/Scan.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::LineRules;
using platform::LineSplitter;
using platform::LineStart;

// The lines of `chunks` fed one after another, as a reader feeds its buffers.
std::vector<std::string> feed(const std::vector<std::string_view> &chunks, LineRules rules)
{
    LineSplitter splitter(rules);
    std::vector<std::string> lines;
    bool open = false; // the last line has not ended yet
    for (std::string_view chunk : chunks) {
        const char *const chunkBegin = chunk.data();
        const char *const chunkEnd = chunkBegin + chunk.size();
        for (;;) {
            if (!open) {
                const LineStart start = splitter.startLine(chunk);
                if (start == LineStart::FileEnd)
                    return lines;
                if (start == LineStart::NeedMore)
                    break;
                lines.emplace_back();
                open = true;
            }
            const platform::LineStep step = splitter.takeLine(chunk);
            EXPECT_TRUE(step.text.empty()
                || (step.text.data() >= chunkBegin
                    && step.text.data() + step.text.size() <= chunkEnd))
                << "the text is a view of the chunk";
            lines.back().append(step.text);
            open = !step.ended;
            if (open)
                break;
        }
    }
    return lines;
}

std::vector<std::string> wholeBuffer(std::string_view bytes, LineRules rules)
{
    std::vector<std::string> lines;
    for (const platform::BufferLine &line : platform::splitLines(bytes, rules).lines)
        lines.emplace_back(line.text);
    return lines;
}

TEST(LineSplitterTest, SplitsEveryCaseWholeAndAtEveryChunkEdge)
{
    for (const linecases::LineCase &c : linecases::lineCases()) {
        SCOPED_TRACE(c.what);
        const std::string_view bytes = c.content;
        EXPECT_EQ(wholeBuffer(bytes, c.rules), c.lines) << "whole";
        for (std::size_t edge = 0; edge <= bytes.size(); ++edge) {
            EXPECT_EQ(feed({ bytes.substr(0, edge), bytes.substr(edge) }, c.rules), c.lines)
                << "cut after byte " << edge;
        }
        std::vector<std::string_view> bytewise;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytewise.push_back(bytes.substr(i, 1));
        EXPECT_EQ(feed(bytewise, c.rules), c.lines) << "byte by byte";
    }
}

TEST(LineSplitterTest, AWholeBufferTellsCutLinesAndTheUnreadRest)
{
    const std::string_view bytes = "AB\x1A"
                                   "C\r\nD\r\n\x1A\r\nE\rF";
    const platform::BufferLines split = platform::splitLines(bytes);
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(split.lines[0].text, "AB");
    EXPECT_TRUE(split.lines[0].cutByCtrlZ);
    EXPECT_EQ(split.lines[1].text, "D");
    EXPECT_FALSE(split.lines[1].cutByCtrlZ);
    EXPECT_EQ(split.unread, "\x1A\r\nE\rF");
    EXPECT_TRUE(platform::splitLines("A\r\nB").unread.empty());
}

TEST(LineSplitterTest, TheFileEndStaysTheEnd)
{
    LineSplitter splitter;
    std::string_view bytes = "A\n\x1A";
    ASSERT_EQ(splitter.startLine(bytes), LineStart::Line);
    EXPECT_EQ(splitter.takeLine(bytes).text, "A");
    EXPECT_EQ(splitter.startLine(bytes), LineStart::FileEnd);
    EXPECT_EQ(bytes, "\x1A") << "the Ctrl-Z is not taken";
    std::string_view more = "B\n";
    EXPECT_EQ(splitter.startLine(more), LineStart::FileEnd);
    const platform::LineStep step = splitter.takeLine(more);
    EXPECT_TRUE(step.text.empty());
    EXPECT_TRUE(step.ended);
    EXPECT_EQ(more, "B\n");
    EXPECT_TRUE(splitter.fileEnded());
}

// A reader adds the NUL bytes of a file's hole to the line itself and only says how many.
TEST(LineSplitterTest, TextAddedUnreadCountsTowardsTheBound)
{
    LineSplitter splitter({ true, 4 });
    std::string_view bytes = "AB";
    EXPECT_EQ(splitter.takeLine(bytes).text, "AB");
    EXPECT_EQ(splitter.room(), 2u);
    EXPECT_FALSE(splitter.skipping());
    splitter.takeUnreadText(5);
    EXPECT_EQ(splitter.room(), 0u);
    EXPECT_TRUE(splitter.skipping()) << "the bound is met";
    bytes = "CD\r";
    platform::LineStep step = splitter.takeLine(bytes);
    EXPECT_TRUE(step.text.empty());
    EXPECT_TRUE(step.ended);
    bytes = "\nE";
    step = splitter.takeLine(bytes);
    EXPECT_EQ(step.text, "E") << "the LF after the CR belongs to the line before";
    EXPECT_EQ(splitter.room(), 3u);
}

// The block search must find the first stop wherever it lies in or after a block of sixteen,
// and take no other byte for one: not the high bytes of Cyrillic letters, not NUL.
constexpr char kLf = '\n', kCr = '\r', kCtrlZ = '\x1A';
const char *findStop(const char *begin, const char *end)
{
    return platform::findFirstOf<kLf, kCr, kCtrlZ>(begin, end);
}

TEST(LineSplitterTest, TheLineEndSearchFindsTheFirstStopAtAnyPlace)
{
    using namespace std::string_literals;
    const std::string filler = "\xC0\xFF\x00 \x09\x0B\x0C\x1B\x8A\x8D\x9A"s;
    for (char stop : { '\n', '\r', '\x1A' }) {
        for (std::size_t at = 0; at <= 40; ++at) {
            std::string bytes;
            for (std::size_t i = 0; i < at; ++i)
                bytes += filler[i % filler.size()];
            bytes += stop;
            bytes += "\n\r\x1A tail";
            const char *begin = bytes.data();
            const char *found = findStop(begin, begin + bytes.size());
            EXPECT_EQ(found - begin, std::ptrdiff_t(at)) << "stop " << int(stop);
            // Without any stop, the search runs to the end.
            const char *end = begin + at;
            EXPECT_EQ(findStop(begin, end), end);
        }
    }
}

} // namespace
