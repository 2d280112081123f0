// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

// The first byte of [p, end) that is one of `Stops`, or `end`. Blocks of 64 bytes are compared at
// once, so that a line of megabytes is searched in one pass at the speed of memory rather than
// byte by byte; a short line costs no more than a byte loop. (memchr is as fast for
// one byte, but looking for each of several bytes in turn passes over the text once for each,
// and over a file of lone CRs again for every line.)
template<char... Stops> const char *findFirstOf(const char *p, const char *end)
{
    using Block = char __attribute__((vector_size(16)));
    const auto hits = [](const char *at) {
        Block block;
        std::memcpy(&block, at, sizeof block);
        return ((block == Stops) | ...);
    };
    const auto any = [](auto hit) {
        std::uint64_t halves[2];
        std::memcpy(halves, &hit, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    };
    // A word is a few letters: its first bytes one by one, before any block is loaded.
    for (const char *first = p + std::min<std::ptrdiff_t>(end - p, 16); p != first; ++p) {
        if (((*p == Stops) || ...))
            return p;
    }
    while (end - p >= 64 && !any(hits(p) | hits(p + 16) | hits(p + 32) | hits(p + 48)))
        p += 64;
    while (end - p >= 16 && !any(hits(p)))
        p += 16;
    while (p != end && ((*p != Stops) && ...))
        ++p;
    return p;
}

} // namespace platform
