// SPDX-License-Identifier: GPL-3.0-or-later
// The score-list splitter on any bytes: the items, put back together with the line ends they
// were cut at, are the content up to its first NUL; no item holds CR, LF or NUL. Fed in pieces
// (as the file is read in chunks) and with items cut short, it gives the same items, cut. And a
// result line built from any name is one whole item of the list.
#include "FuzzCheck.h"

#include "scores/Scores.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> items = scores::splitScoreLines(content);

    const std::string_view shown = content.substr(0, content.find('\0'));
    std::size_t pos = 0;
    for (const std::string &item : items) {
        FUZZ_CHECK(pos < shown.size(), "an item after the end of the text");
        FUZZ_CHECK(item.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
            "an item holds CR, LF or NUL");
        FUZZ_CHECK(shown.substr(pos, item.size()) == item, "an item is not the next text");
        pos += item.size();
        // Each item ends at a line end or at the end of what is shown.
        FUZZ_CHECK(pos == shown.size() || shown[pos] == '\r' || shown[pos] == '\n',
            "an item ends inside a line");
        if (pos < shown.size() && shown[pos] == '\r')
            ++pos;
        if (pos < shown.size() && shown[pos] == '\n')
            ++pos;
    }
    FUZZ_CHECK(pos == shown.size(), "text left over after the last item");

    if (size > 0) {
        // Pieces of 1 to 16 bytes and a limit of 0 to 15 bytes, both from the first byte.
        const std::size_t piece = data[0] % 16 + 1;
        const std::size_t limit = data[0] / 16;
        scores::ScoreLineSplitter splitter(limit);
        std::size_t at = 0;
        while (at < size && splitter.feed(content.substr(at, piece)))
            at += piece;
        const std::vector<std::string> cut = splitter.finish();
        FUZZ_CHECK(cut.size() == items.size(), "pieces give another number of items");
        for (std::size_t i = 0; i < cut.size() && i < items.size(); ++i)
            FUZZ_CHECK(cut[i] == items[i].substr(0, limit), "a cut item is not the item's start");
    }

    if (size > 0) {
        const std::string line = scores::resultLine(content.substr(1), data[0]);
        const std::vector<std::string> one = scores::splitScoreLines(line + "\r\n");
        FUZZ_CHECK(one.size() == 1 && one[0] == line, "a result line splits into other items");
        FUZZ_CHECK(line.size() == size + std::to_string(data[0]).size(),
            "a result line of another length");
    }
    return 0;
}
