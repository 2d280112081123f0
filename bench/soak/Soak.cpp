// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in the real window (offscreen): game after game, each a New game from the menu
// and the 32 letters typed into the letter box, the score list shown and closed every so many
// games, the game menu's popup opened and closed every so many games. The resident set and the
// heap in use are sampled as it goes; what they gained from an early game to the last is
// reported as table rows, and with --check a clear linear growth fails the run.
//
// Opening a popup is a window activation, and the toolkit itself keeps some bytes for each (Qt
// 6.4 about 60 to 90), as any program's window would. So that this is not charged to the game,
// --bare runs the same cycles in the plainest window with a menu, and writes its figures to a
// file that the game's run (--against) subtracts: what is left is the game's own growth.
//
// Usage: bench_soak [--games N] [--from G] [--list-every K] [--menu-every M] [--every S]
//                   [--bar-kb B] [--what TEXT] [--check] [--samples] [--trim]
//                   [--bare FILE | --against FILE]
//   --games       games played (default 2000)
//   --from        the game the growth is measured from (default 200)
//   --list-every  the score list shown and closed every K games; 0 never (default 25)
//   --menu-every  the game menu's popup opened and closed every M games; 0 never (default 0)
//   --every       a sample every S games (default 25)
//   --bar-kb      the largest growth of the resident set allowed, in KB (default 200); with
//                 --against, of the growth above the bare window's
//   --what        the text of the row
//   --check       exit 1 when the bar is missed or the heap grows with every game
//   --samples     every sample to stderr, one line each
//   --trim        the heap's free pages handed back before each sample (malloc_trim), so that
//                 the resident set counts what is held rather than what the heap kept
//   --bare        no game: a bare window's menu cycles (every M "games"), figures to FILE
//   --against     the bare window's figures, from FILE, as the baseline of the rows
#include "FileWriters.h"
#include "Fixtures.h"
#include "FormFixture.h"
#include "Keys.h"
#include "Memory.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <tuple>
#include <utility>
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
    int menuEvery = 0;
    std::string bare; // --bare FILE
    std::string against; // --against FILE
};

// What a run gained, and the per-game slopes with the half-widths of their 95 % intervals.
struct Growth
{
    double grown = 0; // resident bytes, game `from` to the last
    double residentSlope = 0, residentHalf = 0;
    double heapSlope = 0, heapHalf = 0;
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

// The least-squares slope of `value` against the game's number, over the samples from `from`,
// and the half-width of its 95 % interval (normal quantile; the fit has dozens of samples). The
// samples move in steps rather than scatter freely, so the interval is a guide to the spread, not
// an exact one.
std::pair<double, double> slope(const std::vector<Sample> &samples, int from, double Sample::*value)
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
    if (n < 3 || d == 0)
        return { 0, 0 };
    const double b = (n * sxy - sx * sy) / d;
    const double a = (sy - b * sx) / n;
    double residuals = 0;
    for (const Sample &s : samples) {
        if (s.game >= from)
            residuals += std::pow(s.*value - a - b * s.game, 2);
    }
    const double se = std::sqrt(residuals / (n - 2) / (sxx - sx * sx / n));
    return { b, 1.96 * se };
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
        else if (arg == "--menu-every" && hasValue)
            o.menuEvery = std::atoi(argv[++i]);
        else if (arg == "--bare" && hasValue)
            o.bare = argv[++i];
        else if (arg == "--against" && hasValue)
            o.against = argv[++i];
        else
            return false;
    }
    return o.games > 0 && o.every > 0 && o.from >= 0 && o.from < o.games && o.listEvery >= 0
        && o.menuEvery >= 0 && o.from % o.every == 0 && o.games % o.every == 0
        && (o.bare.empty() || o.against.empty());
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

// A menu's popup opened, as its title in the menu bar opens it, and closed again: a window shown,
// activated and hidden. True when it showed.
bool openAndCloseMenu(QMenu *menu, QMenuBar *bar)
{
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    QCoreApplication::processEvents();
    const bool shown = menu->isVisible();
    menu->hide();
    QCoreApplication::processEvents();
    return shown && !menu->isVisible();
}

std::string kb(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f KB", bytes / 1024);
    return text;
}

std::string perGame(double slope, double half)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.0f B (±%.0f)", slope, half);
    return text;
}

Growth growth(const std::vector<Sample> &samples, int from)
{
    Growth g;
    g.grown = samples.back().resident - at(samples, from)->resident;
    std::tie(g.residentSlope, g.residentHalf) = slope(samples, from, &Sample::resident);
    std::tie(g.heapSlope, g.heapHalf) = slope(samples, from, &Sample::heap);
    return g;
}

bool writeGrowth(const std::string &file, const Growth &g)
{
    FILE *out = std::fopen(file.c_str(), "w");
    if (!out)
        return false;
    std::fprintf(out, "%.17g %.17g %.17g %.17g %.17g\n", g.grown, g.residentSlope, g.residentHalf,
        g.heapSlope, g.heapHalf);
    return std::fclose(out) == 0;
}

bool readGrowth(const std::string &file, Growth &g)
{
    FILE *in = std::fopen(file.c_str(), "r");
    if (!in)
        return false;
    const int got = std::fscanf(in, "%lf %lf %lf %lf %lf", &g.grown, &g.residentSlope,
        &g.residentHalf, &g.heapSlope, &g.heapHalf);
    std::fclose(in);
    return got == 5;
}

// The plainest window with a menu bar and a menu, its menu opened and closed in the same games
// as the game's: the toolkit's share of the growth. A line edit holds the focus, as the letter
// box does in the game, so that closing the popup hands the focus back to a control here too.
int runBare(const Options &o)
{
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Игра"));
    menu->addAction(QStringLiteral("Новая"));
    auto *edit = new QLineEdit;
    window.setCentralWidget(edit);
    window.show();
    edit->setFocus();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "bench_soak: the bare window did not come up\n");
        return 1;
    }
    std::vector<Sample> samples;
    for (int game = 1; game <= o.games; ++game) {
        if (o.menuEvery > 0 && game % o.menuEvery == 0
            && !openAndCloseMenu(menu, window.menuBar())) {
            std::fprintf(stderr, "bench_soak: the bare window's menu did not open\n");
            return 1;
        }
        if (game % o.every == 0) {
            if (o.trim)
                ::malloc_trim(0);
            samples.push_back({ game, bench::residentBytes(), heapInUse() });
        }
    }
    if (!writeGrowth(o.bare, growth(samples, o.from))) {
        std::fprintf(stderr, "bench_soak: cannot write %s\n", o.bare.c_str());
        return 1;
    }
    return 0;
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
    // Offscreen windows cannot grab the keyboard or be raised, which a popup asks for each time:
    // those warnings, hundreds of them, are left out of the details.
    static const QtMessageHandler toolkitHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")))
                toolkitHandler(type, context, text);
        });
    QApplication application(argc, argv);
    if (!o.bare.empty())
        return runBare(o);
    Growth bare;
    if (!o.against.empty() && !readGrowth(o.against, bare)) {
        std::fprintf(stderr, "bench_soak: no bare window's figures in %s\n", o.against.c_str());
        return 1;
    }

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
        if (o.menuEvery > 0 && game % o.menuEvery == 0
            && !openAndCloseMenu(form.N1, form.MainMenu1)) {
            std::fprintf(stderr, "bench_soak: the game menu of game %d did not open\n", game);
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

    const Growth g = growth(samples, o.from);
    const bool baseline = !o.against.empty();
    // The game's own share: what it gained above the bare window doing the same menu cycles.
    const double grown = g.grown - (baseline ? bare.grown : 0);
    const double perGameHeap = g.heapSlope - (baseline ? bare.heapSlope : 0);
    const double heapHalf = std::hypot(g.heapHalf, baseline ? bare.heapHalf : 0);
    const double residentHalf = std::hypot(g.residentHalf, baseline ? bare.residentHalf : 0);
    const bool met = grown < o.barKb * 1024;
    // A heap that grows with every game, not by a step now and then: the fit over the samples,
    // at more than 400 bytes a game. A session that kept a record of every key grew by over
    // 1,000; the caches of a session that keeps nothing stay under 250 in 300 games.
    const bool heapFlat = perGameHeap < 400;

    const std::string what = o.what.empty() ? "Soak, resident memory gained" : o.what;
    if (baseline) {
        std::printf("| %s, game %d to game %d, vs a bare window's menu cycles | %s | %s | %+.1f KB "
                    "| — | < %.1f KB | %s | 1 |\n",
            what.c_str(), o.from, o.games, kb(g.grown).c_str(), kb(bare.grown).c_str(),
            grown / 1024, o.barKb, met ? "met" : "**missed**");
        std::printf("| %s, per game, fit of the resident set, vs a bare window | %s | %s | %+.0f B "
                    "| ±%.0f B | — | — | 1 |\n",
            what.c_str(), perGame(g.residentSlope, g.residentHalf).c_str(),
            perGame(bare.residentSlope, bare.residentHalf).c_str(),
            g.residentSlope - bare.residentSlope, residentHalf);
        std::printf("| %s, per game, fit of the heap in use, vs a bare window | %s | %s | %+.0f B "
                    "| ±%.0f B | — | — | 1 |\n",
            what.c_str(), perGame(g.heapSlope, g.heapHalf).c_str(),
            perGame(bare.heapSlope, bare.heapHalf).c_str(), perGameHeap, heapHalf);
    } else {
        std::printf("| %s, game %d to game %d | %s | — | — | — | < %.1f KB | %s | 1 |\n",
            what.c_str(), o.from, o.games, kb(grown).c_str(), o.barKb, met ? "met" : "**missed**");
        std::printf("| %s, per game (fit of resident set; heap in use) | %s; %s | — | — | — | — "
                    "| — | 1 |\n",
            what.c_str(), perGame(g.residentSlope, g.residentHalf).c_str(),
            perGame(g.heapSlope, g.heapHalf).c_str());
    }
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
