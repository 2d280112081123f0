// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in the real window (offscreen): game after game, each a New game from the menu
// and the 32 letters typed into the letter box, the score list shown and closed every so many
// games. The resident set and the heap in use are sampled as it goes; what they gained from an
// early game to the last is reported as table rows, and with --check a clear linear growth
// fails the run.
//
// Usage: bench_soak [--games N] [--from G] [--list-every K] [--every S] [--bar-kb B]
//                   [--what TEXT] [--check] [--samples] [--trim]
//   --games       games played (default 2000)
//   --from        the game the growth is measured from (default 200)
//   --list-every  the score list shown and closed every K games; 0 never (default 25)
//   --every       a sample every S games (default 25)
//   --bar-kb      the largest growth of the resident set allowed, in KB (default 200)
//   --what        the text of the row
//   --check       exit 1 when the bar is missed or the heap grows with every game
//   --samples     every sample to stderr, one line each
//   --trim        the heap's free pages handed back before each sample (malloc_trim), so that
//                 the resident set counts what is held rather than what the heap kept
#include "FileWriters.h"
#include "Fixtures.h"
#include "FormFixture.h"
#include "Keys.h"
#include "Memory.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

struct Options
{
    int games = 2000;
    int from = 200;
    int listEvery = 25;
    int every = 25;
    double barKb = 200;
    std::string what;
    bool check = false;
    bool samples = false;
    bool trim = false;
};

struct Sample
{
    int game;
    double resident; // bytes
    double heap; // bytes the program holds from malloc, small and mapped blocks
};

double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The least-squares slope of `value` against the game's number, over the samples from `from`.
double slope(const std::vector<Sample> &samples, int from, double Sample::*value)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample &s : samples) {
        if (s.game < from)
            continue;
        const double x = s.game, y = s.*value;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return n < 2 || d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

const Sample *at(const std::vector<Sample> &samples, int game)
{
    for (const Sample &s : samples) {
        if (s.game == game)
            return &s;
    }
    return nullptr;
}

bool parse(int argc, char **argv, Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check")
            o.check = true;
        else if (arg == "--samples")
            o.samples = true;
        else if (arg == "--trim")
            o.trim = true;
        else if (arg == "--games" && hasValue)
            o.games = std::atoi(argv[++i]);
        else if (arg == "--from" && hasValue)
            o.from = std::atoi(argv[++i]);
        else if (arg == "--list-every" && hasValue)
            o.listEvery = std::atoi(argv[++i]);
        else if (arg == "--every" && hasValue)
            o.every = std::atoi(argv[++i]);
        else if (arg == "--bar-kb" && hasValue)
            o.barKb = std::atof(argv[++i]);
        else if (arg == "--what" && hasValue)
            o.what = argv[++i];
        else
            return false;
    }
    return o.games > 0 && o.every > 0 && o.from >= 0 && o.from < o.games && o.listEvery >= 0
        && o.from % o.every == 0 && o.games % o.every == 0;
}

// One game as a player plays it: New game from the menu, then every letter, lower case, each
// key pressed and released and what it posted (the repaints) processed.
bool playGame(TForm1 &form)
{
    form.N2->trigger();
    QCoreApplication::processEvents();
    if (!GameState.InGame)
        return false;
    for (char16_t c = u'а'; c <= u'я'; ++c) {
        testing_support::typeKey(form.E, QChar(c));
        QCoreApplication::processEvents();
    }
    // Whatever the word, 32 different letters end a single game.
    return !GameState.InGame;
}

// The single game's score list, from the menu, painted, then closed by a double click.
bool showAndCloseList(TForm1 &form)
{
    form.N25->trigger();
    QCoreApplication::processEvents();
    if (!form.LB->isVisible())
        return false;
    QTest::mouseDClick(form.LB->viewport(), Qt::LeftButton);
    QCoreApplication::processEvents();
    return !form.LB->isVisible();
}

std::string kb(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f KB", bytes / 1024);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
            "usage: bench_soak [--games N] [--from G] [--list-every K] [--every S] "
            "[--bar-kb B] [--what TEXT] [--check] [--samples] [--trim]\n"
            "(G below N, both multiples of S)\n");
        return 2;
    }
    // The bench's own setting, not the game's: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    testing_support::FormFixture fx;
    if (!fx.setUp()) {
        std::fprintf(stderr, "bench_soak: the window did not come up\n");
        return 1;
    }
    // Varied words, so that games are won and lost; the score file grows a line a game.
    testing_support::writeWordFiles(fx.dir().path(), bench::wordLines(254));
    fx.writeScores();
    TForm1 &form = *fx.form();
    form.LE->setText(QStringLiteral("Игрок"));
    if (!fx.focusLetterBox()) {
        std::fprintf(stderr, "bench_soak: the letter box took no focus\n");
        return 1;
    }

    std::vector<Sample> samples;
    for (int game = 1; game <= o.games; ++game) {
        if (!playGame(form)) {
            std::fprintf(stderr, "bench_soak: game %d did not play to its end\n", game);
            return 1;
        }
        if (o.listEvery > 0 && game % o.listEvery == 0 && !showAndCloseList(form)) {
            std::fprintf(
                stderr, "bench_soak: the score list of game %d did not show and close\n", game);
            return 1;
        }
        if (game % o.every == 0) {
            if (o.trim)
                ::malloc_trim(0);
            samples.push_back({ game, bench::residentBytes(), heapInUse() });
            if (o.samples)
                std::fprintf(stderr, "game %5d  resident %8.1f KB  heap %8.1f KB\n", game,
                    samples.back().resident / 1024, samples.back().heap / 1024);
        }
    }

    const Sample &first = *at(samples, o.from);
    const Sample &last = samples.back();
    const double grown = last.resident - first.resident;
    const double perGameHeap = slope(samples, o.from, &Sample::heap);
    const double perGameResident = slope(samples, o.from, &Sample::resident);
    const bool met = grown < o.barKb * 1024;
    // A heap that grows with every game, not by a step now and then: the fit over the samples,
    // at more than 400 bytes a game. A session that kept a record of every key grew by over
    // 1,000; the caches of a session that keeps nothing stay under 250 in 300 games.
    const bool heapFlat = perGameHeap < 400;

    const std::string what = o.what.empty() ? "Soak, resident memory gained" : o.what;
    std::printf("| %s, game %d to game %d | %s | — | — | < %.1f KB | %s | 1 |\n", what.c_str(),
        o.from, o.games, kb(grown).c_str(), o.barKb, met ? "met" : "**missed**");
    std::printf("| %s, per game (fit of resident set; heap in use) | %.0f B; %.0f B | — | — | — "
                "| — | 1 |\n",
        what.c_str(), perGameResident, perGameHeap);
    std::fflush(stdout);

    fx.tearDown();
    if (o.check && !(met && heapFlat)) {
        std::fprintf(stderr,
            "bench_soak: memory grows over the session: resident %+.1f KB from game %d to %d, "
            "heap %.0f bytes a game\n",
            grown / 1024, o.from, o.games, perGameHeap);
        return 1;
    }
    return 0;
}
