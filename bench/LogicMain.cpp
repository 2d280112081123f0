// SPDX-License-Identifier: GPL-3.0-or-later
// The game and score logic benchmarks and the rows of the results table they fill.
#include "Report.h"

// Hands the table's rows to the shared runner, which runs the registered benchmarks and fills in
// the figures. Rows find their results by benchmark name, so a renamed benchmark silently loses
// its row. The exit status tells of failed benchmarks or bad arguments, not of missed bars.
int main(int argc, char **argv)
{
    // A fourth value is the bar on the ratio: with 1.1, an interval of 1.02 to 1.08 is met, and
    // 1.05 to 1.15 undecided.
    return bench::runAndReport(argc, argv,
        {
            { "Word pick, 254-line file", "BM_PickWord/short" },
            { "Word pick, 254 lines + 64 KB more lines (a full first read), vs 254-line file",
                "BM_PickWord/more_lines", "BM_PickWord/short" },
            { "Word pick, 254 lines + 1 GB sparse tail, vs 254 lines + 64 KB more lines",
                "BM_PickWord/tail", "BM_PickWord/more_lines", 1.1 },
            { "Word pick, 254-line file, vs std::getline loop", "BM_PickWord/short",
                "BM_GetlineLoop", 1.5 },
            { "Word pick with the clock-seeded random source", "BM_PickWordClockRandom" },
            { "Word pick, 64 GB sparse file without a line end (word cut at 1 MiB), vs 254-line "
              "file",
                "BM_PickWordHole", "BM_PickWord/short" },
            { "Key press (rules), 30-letter word, new letter", "BM_KeyPress/hit" },
            { "Key press (rules), 30-letter word, letter already shown", "BM_KeyPress/revealed" },
            { "Key press (rules), 30-letter word, miss", "BM_KeyPress/miss" },
            { "Read and split 1,000,000-line score file, vs std::getline split",
                "BM_LoadScoreLines", "BM_GetlineSplit" },
            { "AppendLine, 1,000,000-line file, vs empty file", "BM_AppendLine/big",
                "BM_AppendLine/empty", 1.1 },
        });
}
