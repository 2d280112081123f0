// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Reads the n-th line (n from 1) of `lines`, starting over at the end of the file as often as it
// takes, into `line`: line ((n - 1) mod L) + 1 of a file of L lines, and "" of a file with none.
// `lines` is read from its start; it is a TextFile or anything with its eof(), readLine(line)
// and reset() (back to the first line).
//
// Once the end has been met the count of lines L is known, and the file is read once more only
// as far as that line, rather than round and round: a file of one huge line is then read at most
// twice, however large n is.
template<class Lines> void readLineWrapping(Lines &lines, unsigned n, std::string &line)
{
    unsigned target = n;
    for (unsigned i = 0; i < target; ++i) {
        if (lines.eof()) {
            const unsigned count = i;
            if (count == 0) {
                line.clear();
                return;
            }
            target = (n - 1) % count + 1;
            if (target == count)
                return; // the last line read is the one
            lines.reset();
            i = 0;
        }
        lines.readLine(line);
    }
}

} // namespace platform
