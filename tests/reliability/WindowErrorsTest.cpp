// SPDX-License-Identifier: GPL-3.0-or-later
// The real window after a run of failures: every failing event shows its own error box and only
// one, the window goes on with the next event, and a game is played to its end afterwards. A
// player's name in characters that Windows-1251 lacks reaches the score file as "?".
#include "BoxCatcher.h"
#include "FormFixture.h"
#include "Keys.h"

#include "platform/Error.h"
#include "platform/TextFile.h"
#include "ui/ErrorBox.h"
#include "ui/Unit1.h"
#include "ui/widgets/GameText.h"
#include "ui/widgets/ScoreLines.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <typeinfo>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

class WindowErrorsTest : public FormTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachErrorInItsOwnBoxThenAGame();
    void aDeletedGameFolderIsNamedByItsFullPath();
    void aWonLineIsWrittenByTheNextKeyOnceItCan();
    void aFailedNewGameLeavesNoGameForTheKeys();
    void aLockedScoreFileIsWaitedForBusyAndNamed();
    void closingTriesTheKeptLineAndTellsWhatWasNotSaved_data();
    void closingTriesTheKeptLineAndTellsWhatWasNotSaved();
    void aCloseDuringTheWaitComesAfterIt();
    void nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks_data();
    void nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks();
    void longAndHugeScoreFilesShowWhatFits_data();
    void longAndHugeScoreFilesShowWhatFits();
    void noRowIsCutBeforeTheListsEdge();
    void aClosedListKeepsNothingOfItsFile();
    void aFailedAllocationSaysOutOfMemory();
    void hugeWordFilesGiveAWordTheWindowCanHold();

private:
    // A single game of the word КОТ under way, К and О typed: the key Т wins it.
    bool oneLetterBeforeTheWin();
    // Runs one event and returns the texts of the boxes it showed.
    template<typename Event> QStringList boxesOf(Event event);
    QString pathOf(const char *name) const
    {
        return QString::fromStdString((dir().path() / name).string());
    }

    std::unique_ptr<BoxCatcher> m_boxes;
};

template<typename Event> QStringList WindowErrorsTest::boxesOf(Event event)
{
    const qsizetype before = m_boxes->boxes().size();
    event();
    QTest::qWait(30); // a box opened late would still be caught
    return m_boxes->texts().mid(before);
}

bool WindowErrorsTest::oneLetterBeforeTheWin()
{
    m_fx.writeWords("КОТ");
    if (!m_fx.focusLetterBox())
        return false;
    form()->N2->trigger();
    typeText(form()->E, "ко");
    return true;
}

// Every box of a test is caught, however many one event opens.
void WindowErrorsTest::init()
{
    QVERIFY(m_fx.setUp());
    m_boxes = std::make_unique<BoxCatcher>();
}

void WindowErrorsTest::cleanup()
{
    m_boxes.reset();
    m_fx.tearDown();
}

void WindowErrorsTest::eachErrorInItsOwnBoxThenAGame()
{
    // No word file: the new game stops at the pick.
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList { "File not found." });
    QCOMPARE(form()->L->text(), QString());

    // A game lost with no score file: its line cannot be written.
    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString("***"));
    typeText(form()->E, "абвгд");
    QCOMPARE(boxesOf([&] { typeKey(form()->E, u'е'); }), QStringList { "File not found." });
    QVERIFY(!GameState.InGame);
    QCOMPARE(form()->L->text(), QString("КОТ"));

    // Showing the missing file, a reset onto a full disk, showing a folder.
    const QStringList shown = boxesOf([&] { form()->N25->trigger(); });
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Cannot open file \"" + pathOf("1.resurs") + "\". "),
        qPrintable(shown[0]));
    QVERIFY(!form()->LB->isVisible());
    fs::create_symlink("/dev/full", dir().path() / "1.resurs");
    QCOMPARE(boxesOf([&] { form()->N28->trigger(); }), QStringList { "Disk full." });
    fs::create_directory(dir().path() / "2.resurs");
    QCOMPARE(boxesOf([&] { form()->N26->trigger(); }),
        QStringList { "Cannot open file \"" + pathOf("2.resurs") + "\". Is a directory." });
    QVERIFY(!form()->LB->isVisible());

    // Once the file is there, the next key writes the lost game's line, and a new game is
    // played and won without a single box.
    fs::remove(dir().path() / "1.resurs");
    QCOMPARE(boxesOf([&] {
        form()->N28->trigger();
        typeKey(form()->E, u'1');
        form()->N2->trigger();
        typeText(form()->E, "кот");
        form()->N25->trigger();
    }),
        QStringList());
    QVERIFY(!GameState.InGame);
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(dir().read("1.resurs"), "Velmorin 40\r\nNoname 0\r\nNoname 198\r\n");
    QVERIFY(form()->LB->isVisible());
    QCOMPARE(form()->LB->lines(),
        (std::vector<std::string> { "Velmorin 40", "Noname 0", "Noname 198" }));
    QCOMPARE(m_boxes->boxes().size(), 5);
}

// The game folder deleted while the game runs: the list's box names the folder as it was at
// start-up, and the window goes on with the next event.
void WindowErrorsTest::aDeletedGameFolderIsNamedByItsFullPath()
{
    platform::rememberWorkingFolder(); // as the program's start-up does
    fs::remove_all(dir().path());
    QCOMPARE(boxesOf([&] { form()->N25->trigger(); }),
        QStringList {
            "Cannot open file \"" + pathOf("1.resurs") + "\". No such file or directory." });
    QVERIFY(!form()->LB->isVisible());
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList { "File not found." });
}

// A won game whose line cannot be written: its box over the whole word, then every key tries the
// line again, each with its box, until the file is back; then the line is written once.
void WindowErrorsTest::aWonLineIsWrittenByTheNextKeyOnceItCan()
{
    QVERIFY(oneLetterBeforeTheWin());
    QCOMPARE(boxesOf([&] { typeKey(form()->E, u'т'); }), QStringList { "File not found." });
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(boxesOf([&] { typeKey(form()->E, u'а'); }), QStringList { "File not found." });
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(form()->E->text(), QString());

    QCOMPARE(boxesOf([&] {
        form()->N28->trigger();
        typeKey(form()->E, u'а');
        typeKey(form()->E, u'б');
    }),
        QStringList());
    QCOMPARE(dir().read("1.resurs"), "Velmorin 40\r\nNoname 198\r\n");
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(form()->E->text(), QString());
    QVERIFY(!GameState.InGame);
}

namespace {

// Another program that keeps a file locked, as long as it lives.
class LockHolder
{
public:
    explicit LockHolder(const fs::path &file)
        : m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    { }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;
    bool holds() const { return m_fd >= 0 && ::flock(m_fd, LOCK_SH | LOCK_NB) == 0; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

const QString kInUse = QStringLiteral("The file \"1.resurs\" is in use by another program.");

// The cursor over the window once the event loop gets a turn, which a wait for a file that
// another program holds must give it.
class CursorProbe
{
public:
    CursorProbe()
    {
        QTimer::singleShot(0, [this] {
            const QCursor *cursor = QApplication::overrideCursor();
            m_seen = cursor ? cursor->shape() : Qt::ArrowCursor;
        });
    }
    std::optional<Qt::CursorShape> seen() const { return m_seen; }

private:
    std::optional<Qt::CursorShape> m_seen;
};

} // namespace

// A score file that another program keeps locked: the wait shows the busy cursor, the box names
// the file, and the won line is kept. «Новая» tries it first, tells that it still cannot, and the
// new game starts; once the lock is gone the next game's loss writes the kept line, then its own.
void WindowErrorsTest::aLockedScoreFileIsWaitedForBusyAndNamed()
{
    m_fx.writeScores();
    QVERIFY(oneLetterBeforeTheWin());
    LockHolder holder(dir().path() / "1.resurs");
    QVERIFY(holder.holds());
    {
        CursorProbe probe;
        QCOMPARE(boxesOf([&] { typeKey(form()->E, u'т'); }), QStringList { kInUse });
        QCOMPARE(probe.seen(), std::optional(Qt::WaitCursor));
    }
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(form()->L->text(), QString("КОТ"));

    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList { kInUse });
    QVERIFY(GameState.InGame);
    QCOMPARE(form()->L->text(), QString("***"));
    QCOMPARE(dir().read("1.resurs"), kSingleReset);

    holder.release();
    QCOMPARE(boxesOf([&] { typeText(form()->E, "абвгде"); }), QStringList());
    QVERIFY(!GameState.InGame);
    QCOMPARE(dir().read("1.resurs"), kSingleReset + "Noname 198\r\nNoname 0\r\n");
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList());
    QCOMPARE(dir().read("1.resurs"), kSingleReset + "Noname 198\r\nNoname 0\r\n");
}

void WindowErrorsTest::closingTriesTheKeptLineAndTellsWhatWasNotSaved_data()
{
    QTest::addColumn<bool>("byMenu"); // «Выход», or the desktop's close
    QTest::addColumn<bool>("freeAtTheClose");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("added");
    // A name in Cyrillic: the box shows the player's name as the window does, not its bytes.
    const QString notSaved = "The score \"Третий 198\" was not saved. " + kInUse;
    const QByteArray line = QByteArray::fromStdString(cp("Третий 198\r\n"));
    QTest::newRow("Выход, still locked")
        << true << false << QStringList { notSaved } << QByteArray();
    QTest::newRow("close, still locked")
        << false << false << QStringList { notSaved } << QByteArray();
    QTest::newRow("Выход, free again") << true << true << QStringList() << line;
    QTest::newRow("close, free again") << false << true << QStringList() << line;
}

// «Выход» and the desktop's close both try the kept line once more; the window closes either way,
// and when the line still cannot be written the box says that this score was not saved.
void WindowErrorsTest::closingTriesTheKeptLineAndTellsWhatWasNotSaved()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, freeAtTheClose);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, added);
    m_fx.writeScores();
    form()->LE->setText("Третий");
    QVERIFY(oneLetterBeforeTheWin());
    LockHolder holder(dir().path() / "1.resurs");
    QVERIFY(holder.holds());
    QCOMPARE(boxesOf([&] { typeKey(form()->E, u'т'); }), QStringList { kInUse });

    if (freeAtTheClose)
        holder.release();
    QCOMPARE(boxesOf([&] {
        if (byMenu)
            form()->N4->trigger();
        else
            form()->close();
    }),
        boxes);
    QVERIFY(!form()->isVisible());
    QCOMPARE(dir().read("1.resurs"), kSingleReset + added.toStdString());
    QVERIFY(GameState.KeptLines.empty());
}

// The desktop's close while a key waits for the locked file (the wait lets such events through to
// show the busy cursor): the key's write ends first, with its box, and only then does the close
// try the line, so it is never written from both at once.
void WindowErrorsTest::aCloseDuringTheWaitComesAfterIt()
{
    m_fx.writeScores();
    QVERIFY(oneLetterBeforeTheWin());
    LockHolder holder(dir().path() / "1.resurs");
    QVERIFY(holder.holds());
    QCOMPARE(boxesOf([&] {
        QTimer::singleShot(0, form(), [this] { form()->close(); });
        typeKey(form()->E, u'т');
        QTest::qWait(50);
    }),
        (QStringList { kInUse, "The score \"Noname 198\" was not saved. " + kInUse }));
    QVERIFY(!form()->isVisible());
    QCOMPARE(dir().read("1.resurs"), kSingleReset);
}

// «Новая» without word files during a game: its box, and then the keys find no game: no "win" of
// the empty word, no miss, no box, nothing written.
void WindowErrorsTest::aFailedNewGameLeavesNoGameForTheKeys()
{
    m_fx.writeScores();
    m_fx.writeWords("КОТ");
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, "аое");
    removeWordFiles(dir().path());
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList { "File not found." });
    QCOMPARE(boxesOf([&] { typeText(form()->E, "7кя"); }), QStringList());
    QCOMPARE(dir().read("1.resurs"), kSingleReset);
    QVERIFY(!GameState.InGame);
}

void WindowErrorsTest::nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("Greek and Latin with marks") << QString("Ωmega Zoë") << QByteArray("?mega Zo?");
    QTest::newRow("CJK") << QString("中文") << QByteArray("??");
    QTest::newRow("kept: Cyrillic, euro, numero") << QString("Игрок€№1")
                                                  << QByteArray("\xC8\xE3\xF0\xEE\xEA\x88\xB9"
                                                                "1");
    QTest::newRow("Cyrillic outside Russian")
        << QString("Ґанна") << QByteArray("\xA5\xE0\xED\xED\xE0");
    QTest::newRow("Armenian") << QString("Արա") << QByteArray("???");
}

void WindowErrorsTest::nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    dir().write("1.resurs", "");
    m_fx.writeWords("КОТ");
    form()->LE->setText(name);
    form()->N2->trigger();
    typeText(form()->E, "кот");
    QCOMPARE(m_boxes->texts(), QStringList());
    QCOMPARE(QByteArray::fromStdString(dir().read("1.resurs")), written + " 198\r\n");
}

void WindowErrorsTest::longAndHugeScoreFilesShowWhatFits_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size"); // made this long with a hole, or 0
    QTest::addColumn<int>("rows");
    QTest::newRow("200 names of 32,767 characters, the last typed into the name box")
        << QByteArray::fromStdString(mixedScoreLines(199, 32767)) << qint64(0) << 200;
    unsigned seed = 1;
    QTest::newRow("one 10 MB line")
        << QByteArray::fromStdString(mixedName(10 * 1024 * 1024, seed)) << qint64(0) << 1;
    QTest::newRow("2 GB: 13 bytes, then a hole")
        << QByteArray("Velmorin 40\r\n") << qint64(2LL << 30) << 1;
    QTest::newRow("64 GB: 13 bytes, then a hole")
        << QByteArray("Velmorin 40\r\n") << qint64(64LL << 30) << 1;
}

// Every line is an item; what a row is handed is the start of its line, and reaches past the
// list's right edge whenever the line does; the list repaints; no box.
void WindowErrorsTest::longAndHugeScoreFilesShowWhatFits()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(int, rows);
    dir().write("1.resurs", head.toStdString());
    if (size > 0)
        QCOMPARE(::truncate("1.resurs", off_t(size)), 0);
    if (rows == 200) {
        // The name box takes 32,767 characters, and a game's end writes them all.
        m_fx.writeWords("КОТ");
        unsigned seed = 199;
        form()->LE->setText(ui::toUnicode(mixedName(32767, seed)));
        form()->N2->trigger();
        typeText(form()->E, "кот");
    }
    QCOMPARE(boxesOf([&] {
        form()->N25->trigger();
        form()->LB->viewport()->repaint();
    }),
        QStringList());
    QVERIFY(form()->LB->isVisible());
    QAbstractItemModel *model = form()->LB->model();
    QCOMPARE(model->rowCount(), rows);
    const QFontMetrics metrics(form()->LB->font());
    const int width = form()->LB->viewport()->width();
    QVERIFY(width >= 500);
    // A sparse file is its head up to the hole (never read whole here).
    const std::string file = size > 0 ? head.toStdString() : dir().read("1.resurs");
    std::size_t at = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t end = std::min(file.find("\r\n", at), file.size());
        const QString line = ui::toUnicode(std::string_view(file).substr(at, end - at));
        at = end + 2;
        const QString shown = model->data(model->index(row, 0)).toString();
        QVERIFY2(line.startsWith(shown), qPrintable(QString::number(row)));
        QVERIFY(std::size_t(shown.size()) <= ui::ScoreLines::kShownChars);
        if (shown.size() < line.size())
            QVERIFY2(metrics.horizontalAdvance(shown) > width, qPrintable(QString::number(row)));
    }
    QVERIFY(form()->LB->lines().size() == std::size_t(rows));
    form()->LBClick(nullptr);
    QVERIFY(!form()->LB->isVisible());
}

// The hard bound on a row: that many of the narrowest character the list's font draws are
// still wider than the list, so it never cuts what could show.
void WindowErrorsTest::noRowIsCutBeforeTheListsEdge()
{
    dir().write("1.resurs", "");
    form()->N25->trigger();
    const QFontMetrics metrics(form()->LB->font());
    const int width = form()->LB->viewport()->width();
    QVERIFY(width >= 500);
    for (int byte = 1; byte < 256; ++byte) {
        const QString one = ui::toUnicode(std::string(1, static_cast<char>(byte)));
        if (metrics.horizontalAdvance(one) == 0)
            continue; // draws nothing, like a soft hyphen
        const QString row = one.repeated(qsizetype(ui::ScoreLines::kShownChars));
        QVERIFY2(metrics.horizontalAdvance(row) > width, qPrintable(QString::number(byte, 16)));
    }
}

// Closed again, a list of 300,000 lines holds nothing of them: neither the lines nor the room
// of their layout, which the view kept for the longest list it had shown.
void WindowErrorsTest::aClosedListKeepsNothingOfItsFile()
{
    const auto heapInUse = [] {
        const struct mallinfo2 info = ::mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd);
    };
    const auto showAndClose = [&](int lines) {
        std::string file;
        for (int i = 0; i < lines; ++i)
            file += "Velmorin " + std::to_string(i % 256) + "\r\n";
        dir().write("1.resurs", file);
        form()->N25->trigger();
        form()->LB->viewport()->repaint();
        QCOMPARE(form()->LB->model()->rowCount(), lines);
        QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!form()->LB->isVisible());
    };
    showAndClose(10); // what the first show sets up for good (fonts, the view's own parts)
    const double before = heapInUse();
    showAndClose(300'000);
    QVERIFY2(heapInUse() - before < 256 * 1024,
        qPrintable(QString("%1 KB kept").arg((heapInUse() - before) / 1024)));
}

// The box names the failure, never the library's class of it.
void WindowErrorsTest::aFailedAllocationSaysOutOfMemory()
{
    const auto boxOf = [&](auto raise) { return boxesOf([&] { ui::dispatch(form(), raise); }); };
    QCOMPARE(boxOf([] { throw std::bad_alloc(); }), QStringList { "Out of memory." });
    QCOMPARE(boxOf([] { std::string().reserve(std::string().max_size() + 1); }),
        QStringList { "Out of memory." });
    QCOMPARE(boxOf([] { throw std::bad_cast(); }), QStringList { "Internal error." });
    QCOMPARE(
        boxOf([] { throw platform::IoError(101, "Disk full"); }), QStringList { "Disk full." });
    // And the window goes on: a new game with a word file that is back.
    m_fx.writeWords("КОТ");
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList());
    QCOMPARE(form()->L->text(), QString("***"));
}

// Six 64 GB sparse word files without a line end: the word is the line's first MiB of NUL
// bytes, the pattern as many asterisks; the label and the window grow no wider than the
// screens, and the game goes on to its end.
void WindowErrorsTest::hugeWordFilesGiveAWordTheWindowCanHold()
{
    dir().write("1.resurs", "");
    writeSparseWordFiles(dir().path(), 64LL << 30);
    QCOMPARE(boxesOf([&] { form()->N2->trigger(); }), QStringList());
    QCOMPARE(GameState.HiddenWord, std::string(platform::kMaxLineBytes, '\0'));
    // The game keeps the whole pattern; the label is handed only a start of it that reaches
    // past the screens' edge, where the rest could never show.
    QCOMPARE(GameState.Pattern, std::string(platform::kMaxLineBytes, '*'));
    const QString handed = form()->L->text();
    QCOMPARE(handed, QString(handed.size(), '*'));
    QVERIFY2(handed.size() < 64 * 1024, qPrintable(QString::number(handed.size())));
    QVERIFY(form()->L->reachesPastScreens());
    const int screens = form()->L->screen()->virtualGeometry().width();
    QVERIFY(form()->L->width() <= screens);
    QVERIFY(form()->L->width() > 257 - 56);
    QCOMPARE(form()->centralWidget()->width(), 56 + form()->L->width());
    // Six misses: a loss, its line written.
    QCOMPARE(boxesOf([&] { typeText(form()->E, "абвгде"); }), QStringList());
    QVERIFY(!GameState.InGame);
    QCOMPARE(dir().read("1.resurs"), "Noname 0\r\n");
    // The word shown after the loss: its NUL bytes may advance by nothing, so the label may be
    // handed more of it, but only ever a start of the word.
    const QString word = form()->L->text();
    QVERIFY(!word.isEmpty() && word.size() <= qsizetype(platform::kMaxLineBytes));
    QCOMPARE(word, ui::toUnicode(std::string_view(GameState.HiddenWord).substr(0, word.size())));
    // A short word afterwards narrows the window again.
    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString("***"));
    QCOMPARE(form()->centralWidget()->width(), 257);
}

QTEST_MAIN(WindowErrorsTest)
#include "WindowErrorsTest.moc"
