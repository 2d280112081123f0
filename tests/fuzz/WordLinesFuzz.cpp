// SPDX-License-Identifier: GPL-3.0-or-later
// The word-file reader against a plain model of the line rules: any bytes give the model's
// lines, no line ever holds CR, LF or Ctrl-Z, and a pick of the n-th line (starting over at the
// end of the file) gives line ((n - 1) mod L) + 1.
#include "FuzzCheck.h"

#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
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

std::vector<std::string> modelLines(std::string_view s)
{
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < s.size() && s[p] != kCtrlZ) {
        std::string line;
        bool cut = false;
        for (; p < s.size() && s[p] != '\n' && s[p] != '\r'; ++p) {
            if (s[p] == kCtrlZ)
                cut = true;
            else if (!cut)
                line += s[p];
        }
        if (p < s.size())
            p += (s[p] == '\r' && p + 1 < s.size() && s[p + 1] == '\n') ? 2 : 1;
        lines.push_back(std::move(line));
    }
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string content;
    if (data[0] & 0x80) {
        content.assign(kReaderBuffer - 1 - (data[0] & 0x3F), 'A');
        content += '\n';
    }
    content.append(reinterpret_cast<const char *>(data) + 1, size - 1);

    int fd;
    const std::string &name = memoryFile(fd);
    FUZZ_CHECK(::ftruncate(fd, 0) == 0, "ftruncate");
    FUZZ_CHECK(
        ::pwrite(fd, content.data(), content.size(), 0) == static_cast<ssize_t>(content.size()),
        "pwrite");

    const std::vector<std::string> expected = modelLines(content);

    platform::TextFile file(name);
    file.reset();
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    while (!file.eof() && lines.size() <= content.size()) {
        lines.push_back(file.readLine());
        bytes += lines.back().size();
        FUZZ_CHECK(lines.back().find_first_of("\r\n\x1A") == std::string::npos,
            "a line holds CR, LF or Ctrl-Z");
    }
    FUZZ_CHECK(bytes + lines.size() <= content.size() + 1, "more text than the file holds");
    FUZZ_CHECK(lines == expected, "lines differ from the model");
    // At the end every read yields an empty line and the end stays the end.
    FUZZ_CHECK(file.readLine().empty() && file.eof(), "a read past the end");
    file.close();

    // The pick: n reads, opening the file again whenever its end is reached. Not on the pushed
    // inputs: rereading their long first line hundreds of times would only slow the search.
    if (data[0] & 0x80)
        return 0;
    const unsigned n = data[size - 1] % 254 + 1;
    std::string word = "stale";
    file.reset();
    for (unsigned i = 0; i < n; ++i) {
        if (file.eof()) {
            file.close();
            file.reset();
        }
        file.readLine(word);
    }
    file.close();
    const std::string want = expected.empty() ? "" : expected[(n - 1) % expected.size()];
    FUZZ_CHECK(word == want, "the pick gives another line");
    return 0;
}
