// SPDX-License-Identifier: GPL-3.0-or-later
// The game's line splitter and word-file reader against a plain model of the line rules: any
// bytes, fed whole or in chunks cut at any edges, give the model's lines; no line ever holds CR,
// LF or Ctrl-Z; and the pick of the n-th line (starting over at the end of the file) gives line
// ((n - 1) mod L) + 1 with the file read at most twice.
#include "FuzzCheck.h"

#include "platform/LineSplitter.h"
#include "platform/ReadLineWrapping.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kCtrlZ = 0x1A;
// The reader refills a buffer of this size; inputs with the top bit of their first byte set are
// pushed to just before its edge, where a CR LF can be split between two reads. The rest of the
// first byte says how far before it.
constexpr std::size_t kReaderBuffer = 16 * 1024;

// The oracle: the rules written out byte by byte, as plainly as they can be said.
struct Model
{
    std::vector<std::string> lines;
    std::string_view rest; // from the Ctrl-Z that ends the file
};

Model modelLines(std::string_view s, platform::LineRules rules)
{
    Model model;
    std::size_t p = 0;
    while (p < s.size() && !(rules.ctrlZ && s[p] == kCtrlZ)) {
        std::string line;
        bool cut = false;
        for (; p < s.size() && s[p] != '\n' && s[p] != '\r'; ++p) {
            if (rules.ctrlZ && s[p] == kCtrlZ)
                cut = true;
            else if (!cut && line.size() < rules.maxLineBytes)
                line += s[p];
        }
        if (p < s.size())
            p += (s[p] == '\r' && p + 1 < s.size() && s[p + 1] == '\n') ? 2 : 1;
        model.lines.push_back(std::move(line));
    }
    model.rest = s.substr(p);
    return model;
}

// The splitter fed in chunks whose sizes come round from `sizes` (each 1 or more).
std::vector<std::string> splitInChunks(
    std::string_view s, platform::LineRules rules, const std::vector<std::size_t> &sizes)
{
    platform::LineSplitter splitter(rules);
    std::vector<std::string> lines;
    std::string line;
    bool inLine = false;
    std::size_t at = 0;
    for (std::size_t next = 0; at < s.size(); next = (next + 1) % sizes.size()) {
        std::string_view chunk = s.substr(at, sizes[next]);
        at += chunk.size();
        while (!chunk.empty()) {
            if (!inLine) {
                const platform::LineStart start = splitter.startLine(chunk);
                if (start == platform::LineStart::FileEnd)
                    return lines;
                if (start == platform::LineStart::NeedMore)
                    break;
                inLine = true;
                line.clear();
            }
            const platform::LineStep step = splitter.takeLine(chunk);
            line.append(step.text);
            FUZZ_CHECK(line.size() <= rules.maxLineBytes, "a line over the bound");
            if (step.ended) {
                lines.push_back(line);
                inLine = false;
            }
        }
    }
    if (inLine)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> texts(const platform::BufferLines &split)
{
    std::vector<std::string> lines;
    for (const platform::BufferLine &line : split.lines)
        lines.emplace_back(line.text);
    return lines;
}

// The file lives in memory; the reader opens it by name like any word file.
const std::string &memoryFile(int &fd)
{
    static int s_fd = ::memfd_create("word", MFD_CLOEXEC);
    static const std::string s_name = "/proc/self/fd/" + std::to_string(s_fd);
    FUZZ_CHECK(s_fd >= 0, "memfd_create");
    fd = s_fd;
    return s_name;
}

// The game's file, counting the lines read.
struct CountingFile
{
    platform::TextFile &file;
    unsigned reads = 0;
    bool eof() { return file.eof(); }
    void readLine(std::string &line)
    {
        ++reads;
        file.readLine(line);
    }
    void reset() { file.reset(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool pushed = data[0] & 0x80;
    const std::string push(pushed ? kReaderBuffer - 1 - (data[0] & 0x3F) : 0, 'A');
    std::string content = pushed ? push + '\n' : "";
    content.append(reinterpret_cast<const char *>(data) + 1, size - 1);

    // The splitter alone, in memory, on the input's own bytes (the push only matters to the
    // reader's buffer): with the game's rules, a small bound (so that the bound is met by short
    // inputs) and line ends only; whole, byte by byte, and in chunks whose sizes the input's
    // last bytes choose, so that every edge a read can cut is tried.
    const std::string_view own(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t smallBound = data[size - 1] % 8;
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        sizes.push_back(data[size - 1 - i] % 32 + 1);
    std::vector<std::string> expected; // the game's lines of the whole file
    const platform::LineRules ruleSets[]
        = { {}, { true, smallBound }, { false, smallBound }, platform::kLineEndsOnly };
    for (const platform::LineRules &rules : ruleSets) {
        const Model model = modelLines(own, rules);
        if (&rules == &ruleSets[0])
            expected = model.lines;
        const platform::BufferLines whole = platform::splitLines(own, rules);
        FUZZ_CHECK(texts(whole) == model.lines, "the whole-buffer split differs from the model");
        FUZZ_CHECK(whole.unread == model.rest, "the whole-buffer split ends elsewhere");
        FUZZ_CHECK(splitInChunks(own, rules, { 1 }) == model.lines,
            "a byte-by-byte split differs from the model");
        FUZZ_CHECK(splitInChunks(own, rules, sizes) == model.lines,
            "a split in chunks differs from the model");
    }

    // The game's reader on a real file. A push is a line of its own before the input's lines.
    if (pushed)
        expected.insert(expected.begin(), push);
    int fd;
    const std::string &name = memoryFile(fd);
    FUZZ_CHECK(::ftruncate(fd, 0) == 0, "ftruncate");
    FUZZ_CHECK(
        ::pwrite(fd, content.data(), content.size(), 0) == static_cast<ssize_t>(content.size()),
        "pwrite");
    platform::TextFile file(name);
    file.reset();
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    while (!file.eof() && lines.size() <= content.size()) {
        lines.push_back(file.readLine());
        bytes += lines.back().size();
        for (char stop : { '\r', '\n', kCtrlZ }) {
            FUZZ_CHECK(std::memchr(lines.back().data(), stop, lines.back().size()) == nullptr,
                "a line holds CR, LF or Ctrl-Z");
        }
    }
    FUZZ_CHECK(bytes + lines.size() <= content.size() + 1, "more text than the file holds");
    FUZZ_CHECK(lines == expected, "lines differ from the model");
    // At the end every read yields an empty line and the end stays the end.
    FUZZ_CHECK(file.readLine().empty() && file.eof(), "a read past the end");

    // The game's pick on the same file.
    const unsigned n = data[size - 1] % 254 + 1;
    std::string word = "stale";
    CountingFile counted { file };
    counted.reset();
    platform::readLineWrapping(counted, n, word);
    file.close();
    const std::size_t count = expected.size();
    const std::string want = count == 0 ? "" : expected[(n - 1) % count];
    FUZZ_CHECK(word == want, "the pick gives another line");
    FUZZ_CHECK(counted.reads <= std::min<std::size_t>(n, 2 * count), "the pick reads too much");
    return 0;
}
