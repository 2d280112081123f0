// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, offscreen: a typed letter from the key event to the label's new text, and
// the score list of a million lines from the menu item to the list shown, with its memory.
#include "Fixtures.h"
#include "Report.h"

#include "scores/Scores.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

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
        for (char c = '1'; c <= '6'; ++c)
            bench::writeFile(made / ("word" + std::string(1, c) + ".resurs"), kWord + "\r\n");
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
    bench::InFolder in(wordFolder());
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

// From the menu item "Одинарная игра" (through the dispatch point) to the list laid out and
// painted. The memory is read while the list shows and after it is hidden again by its
// double-click handler, against the memory before.
void BM_ScoreListShow(benchmark::State &state)
{
    bench::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    const double fileSize
        = static_cast<double>(std::filesystem::file_size(scores::kSingleGameFile));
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
    bench::InFolder in(bench::scoreFolder(bench::ScoreFile::Read));
    double before = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = trimmedResident();
        state.ResumeTiming();
        auto lines = bench::getlineSplit(scores::kSingleGameFile);
        state.PauseTiming();
        if (lines.size() != bench::kBigScoreLines)
            state.SkipWithError("wrong line count");
        held = bench::residentBytes();
        state.ResumeTiming();
    }
    state.counters["extra_per_file_byte"] = (held - before)
        / static_cast<double>(std::filesystem::file_size(scores::kSingleGameFile));
}
BENCHMARK(BM_GetlineSplit)->Unit(benchmark::kMillisecond);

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
        });
    delete Form1;
    Form1 = nullptr;
    return status;
}
