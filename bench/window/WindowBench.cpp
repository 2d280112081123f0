// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, offscreen: a typed letter from the key event to the label's new text; the
// score list of a million lines from the menu item to the list shown, with its memory; the
// score list and New game on files no player should have (very long lines, huge sparse files),
// against the same on ordinary files.
#include "FileWriters.h"
#include "Fixtures.h"
#include "Memory.h"
#include "Report.h"
#include "TempDir.h"

#include "facts/GameFiles.h"
#include "scores/Scores.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <malloc.h>

namespace {

// 30 letters of Windows-1251, in every word file as its only line, so every pick gives it.
const std::string kWord = "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE"
                          "\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xC0\xDA\xDB\xC0";

const std::filesystem::path &wordFolder()
{
    static const auto folder = [] {
        auto made = bench::scratch() / "words30";
        std::filesystem::create_directory(made);
        testing_support::writeWordFiles(made, kWord + "\r\n");
        return made;
    }();
    return folder;
}

void press(const QString &text)
{
    QTest::sendKeyEvent(QTest::Press, Form1->E, Qt::Key_unknown, text, Qt::NoModifier);
}

void release(const QString &text)
{
    QTest::sendKeyEvent(QTest::Release, Form1->E, Qt::Key_unknown, text, Qt::NoModifier);
}

// A new game outside the timing, then the press of "а", which shows at three places of the
// word; with `repaint`, the events it posted (the label's repaint) are processed too.
void BM_WindowKeyPress(benchmark::State &state, bool repaint)
{
    testing_support::InFolder in(wordFolder());
    const QString typed = QStringLiteral("а");
    const QString shown = QStringLiteral("А");
    Form1->E->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        Form1->N2->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        press(typed);
        if (repaint)
            QCoreApplication::processEvents();
        if (!Form1->L->text().startsWith(shown))
            state.SkipWithError("the label did not show the letter");
        state.PauseTiming();
        release(typed);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_WindowKeyPress, text, false);
BENCHMARK_CAPTURE(BM_WindowKeyPress, repainted, true);

// The resident memory with the heap's free pages handed back first, so that the figures that
// follow it count only what the step under test keeps.
double trimmedResident()
{
    ::malloc_trim(0);
    return bench::residentBytes();
}

// One timed round of a menu item, from its trigger to the events it posted done with; `before`
// runs untimed just ahead of it. Returns the peak of resident memory in the round above the
// resident set before it (heap trimmed), and leaves the timer paused for the caller's checks.
template<typename Before> double timedRound(benchmark::State &state, QAction *item, Before before)
{
    state.PauseTiming();
    const double idle = trimmedResident();
    bench::resetPeakResident();
    before();
    state.ResumeTiming();
    item->trigger();
    QCoreApplication::processEvents();
    state.PauseTiming();
    return bench::peakResidentBytes() - idle;
}

// From the menu item "Одинарная игра" (through the dispatch point) to the list laid out and
// painted. The memory is read while the list shows and after it is hidden again by its
// double-click handler, against the memory before.
void BM_ScoreListShow(benchmark::State &state)
{
    testing_support::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    const double fileSize
        = static_cast<double>(std::filesystem::file_size(facts::scoreFileName(facts::kSingleGame)));
    double before = 0, shown = 0, hidden = 0, trimmed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = trimmedResident();
        state.ResumeTiming();
        Form1->N25->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!Form1->LB->isVisible() || Form1->LB->model()->rowCount() != bench::kBigScoreLines)
            state.SkipWithError("the list does not show the file");
        shown = bench::residentBytes();
        Form1->LBClick(nullptr);
        QCoreApplication::processEvents();
        hidden = bench::residentBytes();
        trimmed = trimmedResident();
        state.ResumeTiming();
    }
    state.counters["extra_per_file_byte"] = (shown - before) / fileSize;
    state.counters["left_after_hiding"] = hidden - before;
    state.counters["left_after_trim"] = trimmed - before;
}
BENCHMARK(BM_ScoreListShow)->Unit(benchmark::kMillisecond);

// The baseline for the score list, in the same run.
void BM_GetlineSplit(benchmark::State &state)
{
    testing_support::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    double before = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = trimmedResident();
        state.ResumeTiming();
        auto lines = bench::getlineSplit(facts::scoreFileName(facts::kSingleGame));
        state.PauseTiming();
        if (lines.size() != bench::kBigScoreLines)
            state.SkipWithError("wrong line count");
        held = bench::residentBytes();
        state.ResumeTiming();
    }
    state.counters["extra_per_file_byte"] = (held - before)
        / static_cast<double>(std::filesystem::file_size(facts::scoreFileName(facts::kSingleGame)));
}
BENCHMARK(BM_GetlineSplit)->Unit(benchmark::kMillisecond);

// Score files of the odd shapes a list must still show quickly, each "1.resurs" in a folder of
// its own, against an ordinary 1,000-line file. Long names are judged against names that just
// fill the rows (160 characters): the list draws each row only as far as it shows, so a row of
// a long name draws as many glyphs as a full row, some ten times those of an ordinary row of a
// short name and its score. Against the ordinary rows the repaint of long names came out at 5
// to 6 times, the toolkit shaping 140 characters a row instead of 15, which says nothing about
// how the list copes with a name's length.
enum class Odd { Normal, LongNames, TenMegabyteLine, Sparse2GB, Sparse64GB, FullRows };

const std::filesystem::path &oddScoreFolder(Odd odd)
{
    static const auto folders = [] {
        const char *names[]
            = { "normal", "long-names", "10mb-line", "sparse-2gb", "sparse-64gb", "full-rows" };
        std::array<std::filesystem::path, 6> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = bench::scratch() / names[i];
            std::filesystem::create_directory(made[i]);
        }
        using namespace testing_support;
        writeFile(made[0] / "1.resurs", bench::scoreLines(1000));
        // 32,767 characters: all that the name box takes.
        writeFile(made[1] / "1.resurs", mixedScoreLines(200, 32767));
        writeFile(made[2] / "1.resurs", mixedScoreLines(1, 10 * 1024 * 1024));
        writeSparse(made[3] / "1.resurs", kSingleReset, 2LL << 30);
        writeSparse(made[4] / "1.resurs", kSingleReset, 64LL << 30);
        writeFile(made[5] / "1.resurs", mixedScoreLines(1000, 160));
        return made;
    }();
    return folders[static_cast<std::size_t>(odd)];
}

const int kOddLines[] = { 1000, 200, 1, 1, 1, 1000 };

// From the menu item to the list shown and painted; the memory counter is the peak above the
// resident set before (heap trimmed), read while the list shows.
void BM_OddScoreList(benchmark::State &state, Odd odd)
{
    testing_support::InFolder in(oddScoreFolder(odd));
    double peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, timedRound(state, Form1->N25, [] { /* nothing to make first */ }));
        if (!Form1->LB->isVisible()
            || Form1->LB->model()->rowCount() != kOddLines[static_cast<int>(odd)])
            state.SkipWithError("the list does not show the file");
        Form1->LBClick(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_above_idle"] = peak;
}
BENCHMARK_CAPTURE(BM_OddScoreList, normal, Odd::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreList, long_names, Odd::LongNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreList, line_10mb, Odd::TenMegabyteLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreList, sparse_2gb, Odd::Sparse2GB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreList, sparse_64gb, Odd::Sparse64GB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreList, full_rows, Odd::FullRows)->Unit(benchmark::kMillisecond);

// The list already showing the file: one repaint of its rows.
void BM_OddScoreListRepaint(benchmark::State &state, Odd odd)
{
    testing_support::InFolder in(oddScoreFolder(odd));
    Form1->N25->trigger();
    QCoreApplication::processEvents();
    if (!Form1->LB->isVisible())
        state.SkipWithError("the list does not show");
    for (auto _ : state)
        Form1->LB->viewport()->repaint();
    Form1->LBClick(nullptr);
    QCoreApplication::processEvents();
}
BENCHMARK_CAPTURE(BM_OddScoreListRepaint, normal, Odd::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreListRepaint, long_names, Odd::LongNames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreListRepaint, line_10mb, Odd::TenMegabyteLine)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OddScoreListRepaint, full_rows, Odd::FullRows)->Unit(benchmark::kMillisecond);

// Six word files: ordinary 254-line lists, one word of 100,000 letters each (the longest
// words known to work), or 64 GB sparse files with no line end at all.
enum class Words { Normal, Long, Huge };

const std::filesystem::path &newGameFolder(Words words)
{
    static const auto folders = [] {
        std::array<std::filesystem::path, 3> made { bench::scratch() / "words-normal",
            bench::scratch() / "words-100k", bench::scratch() / "words-64gb" };
        for (const auto &folder : made)
            std::filesystem::create_directory(folder);
        testing_support::writeWordFiles(made[0], bench::wordLines(254));
        testing_support::writeWordFiles(made[1], std::string(100'000, '\xC0') + "\r\n");
        testing_support::writeSparseWordFiles(made[2], 64LL << 30);
        return made;
    }();
    return folders[static_cast<std::size_t>(words)];
}

// "Новая" through the dispatch point, to the new pattern shown and painted. The label is emptied
// before each round, so that every round grows the window from its usual width again; `again`
// keeps it instead, as a second game on the same files does (the window already as wide).
void BM_NewGame(benchmark::State &state, Words words, bool again = false)
{
    {
        // A game on the ordinary files first: a pattern of a MiB leaves the window that wide,
        // and narrowing it again must not be timed as the next pick. For a second game, the
        // first is on the same files.
        testing_support::InFolder normal(newGameFolder(again ? words : Words::Normal));
        Form1->N2->trigger();
        QCoreApplication::processEvents();
    }
    testing_support::InFolder in(newGameFolder(words));
    double peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, timedRound(state, Form1->N2, [again] {
            if (!again)
                Form1->L->setText({});
        }));
        if (Form1->L->text().isEmpty() || !GameState.InGame || GameState.Pattern.empty())
            state.SkipWithError("no word was picked");
        state.ResumeTiming();
    }
    state.counters["peak_above_idle"] = peak;
}
// Single rounds, each from the window of its usual width. Fifteen of them, so that the medians'
// intervals can tell the ratios from the noise; a round takes a millisecond or two.
//
// The 64 GB files are judged against the words of 100,000 letters: both words are far wider
// than the screens, so in both the label grows the window to the screens' width, a relayout and
// a repaint of a window some ten times as wide as with an ordinary word, which is most of the
// round (the second game on the big files, the window already as wide, takes half the time).
// Against ordinary files the window's growth was charged to the files, 5 to 7 times; the files'
// own share is the pick of a MiB of a hole and its pattern.
BENCHMARK_CAPTURE(BM_NewGame, normal, Words::Normal)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_NewGame, letters_100k, Words::Long)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_NewGame, sparse_64gb, Words::Huge)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_NewGame, sparse_64gb_again, Words::Huge, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The bench's own setting, not the game's: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    game::startUp(GameState);
    QApplication application(argc, argv);
    Form1 = new TForm1;
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    const int status = bench::runAndReport(argc, argv,
        {
            { "Key press (window), key event to L's new text", "BM_WindowKeyPress/text", "", 1e-3 },
            { "Key press (window), key event to L repainted", "BM_WindowKeyPress/repainted", "",
                1e-3 },
            { "Score list, 1,000,000 lines (15 MB): menu item to list shown", "BM_ScoreListShow",
                "", 1.0 },
            { "Score list, vs reading and splitting into std::vector<std::string>",
                "BM_ScoreListShow", "BM_GetlineSplit", 3.0 },
            { "Score list, extra memory while shown, per byte of the file", "BM_ScoreListShow", "",
                8.0, "extra_per_file_byte", "x" },
            { "std::vector<std::string> of the same file, memory per byte of the file",
                "BM_GetlineSplit", "", 0, "extra_per_file_byte", "x" },
            { "Score list, memory left after hiding it", "BM_ScoreListShow", "", 0,
                "left_after_hiding", "MB" },
            { "Score list, memory left after hiding it and malloc_trim", "BM_ScoreListShow", "", 0,
                "left_after_trim", "MB" },
            { "Score list, 1,000 lines: menu item to list shown", "BM_OddScoreList/normal" },
            { "Score list, 1,000 names that fill the rows (160 characters), vs 1,000 lines",
                "BM_OddScoreList/full_rows", "BM_OddScoreList/normal" },
            { "Score list, 200 names of 32,767 characters, vs 1,000 names that fill the rows",
                "BM_OddScoreList/long_names", "BM_OddScoreList/full_rows", 2.0 },
            { "Score list, one 10 MB line, vs 1,000 lines", "BM_OddScoreList/line_10mb",
                "BM_OddScoreList/normal", 2.0 },
            { "Score list, 2 GB sparse file, vs 1,000 lines", "BM_OddScoreList/sparse_2gb",
                "BM_OddScoreList/normal", 2.0 },
            { "Score list, 64 GB sparse file, vs 1,000 lines", "BM_OddScoreList/sparse_64gb",
                "BM_OddScoreList/normal", 2.0 },
            { "Score list, 1,000 lines: peak memory above idle", "BM_OddScoreList/normal", "", 50e6,
                "peak_above_idle", "MB" },
            { "Score list, 200 names of 32,767 characters: peak memory above idle",
                "BM_OddScoreList/long_names", "", 50e6, "peak_above_idle", "MB" },
            { "Score list, one 10 MB line: peak memory above idle", "BM_OddScoreList/line_10mb", "",
                50e6, "peak_above_idle", "MB" },
            { "Score list, 2 GB sparse file: peak memory above idle", "BM_OddScoreList/sparse_2gb",
                "", 50e6, "peak_above_idle", "MB" },
            { "Score list, 64 GB sparse file: peak memory above idle",
                "BM_OddScoreList/sparse_64gb", "", 50e6, "peak_above_idle", "MB" },
            { "Score list repaint, 1,000 lines", "BM_OddScoreListRepaint/normal" },
            { "Score list repaint, 1,000 names that fill the rows, vs 1,000 lines",
                "BM_OddScoreListRepaint/full_rows", "BM_OddScoreListRepaint/normal" },
            { "Score list repaint, 200 names of 32,767 characters, vs 1,000 names that fill the "
              "rows",
                "BM_OddScoreListRepaint/long_names", "BM_OddScoreListRepaint/full_rows", 2.0 },
            { "Score list repaint, one 10 MB line, vs 1,000 lines",
                "BM_OddScoreListRepaint/line_10mb", "BM_OddScoreListRepaint/normal", 2.0 },
            { "New game (window), six 254-line word files",
                "BM_NewGame/normal/iterations:1/repeats:15" },
            { "New game (window), words of 100,000 letters, vs 254-line files",
                "BM_NewGame/letters_100k/iterations:1/repeats:15",
                "BM_NewGame/normal/iterations:1/repeats:15" },
            { "New game (window), six 64 GB sparse word files, vs 254-line files",
                "BM_NewGame/sparse_64gb/iterations:1/repeats:15",
                "BM_NewGame/normal/iterations:1/repeats:15" },
            { "New game (window), six 64 GB sparse word files, vs words of 100,000 letters",
                "BM_NewGame/sparse_64gb/iterations:1/repeats:15",
                "BM_NewGame/letters_100k/iterations:1/repeats:15", 2.0 },
            { "New game (window), six 64 GB sparse word files, a second game on them (the window "
              "already as wide), vs 254-line files",
                "BM_NewGame/sparse_64gb_again/iterations:1/repeats:15",
                "BM_NewGame/normal/iterations:1/repeats:15" },
            { "New game (window), six 64 GB sparse word files: peak memory above idle",
                "BM_NewGame/sparse_64gb/iterations:1/repeats:15", "", 20e6, "peak_above_idle",
                "MB" },
        });
    delete Form1;
    Form1 = nullptr;
    return status;
}
