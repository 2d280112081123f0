// SPDX-License-Identifier: GPL-3.0-or-later
// The real window after a run of failures: every failing event shows its own error box and only
// one, the window goes on with the next event, and a game is played to its end afterwards. A
// player's name in characters that Windows-1251 lacks reaches the score file as "?".
#include "WindowFixture.h"

#include "TempDir.h"
#include "platform/Error.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Closes every message box that opens while it lives, keeping their texts in order, so that a
// second box raised by the same event shows up as one more entry instead of a hung test.
class BoxLog
{
public:
    BoxLog()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

class WindowErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachErrorInItsOwnBoxThenAGame();
    void aDeletedGameFolderIsNamedByItsFullPath();
    void nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks_data();
    void nameCharactersOutsideWindows1251AreWrittenAsQuestionMarks();

private:
    // Runs one event and returns the texts of the boxes it showed.
    template<typename Event> QStringList boxesOf(Event event);
    QString pathOf(const char *name) const
    {
        return QString::fromStdString((m_dir->path() / name).string());
    }
    void writeWords(const QString &word) const
    {
        for (int k = 1; k <= 6; ++k)
            m_dir->write("word" + std::to_string(k) + ".resurs", ui_test::bytes(word) + "\r\n");
    }

    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<BoxLog> m_boxes;
    TForm1 *m_form = nullptr;
};

template<typename Event> QStringList WindowErrorsTest::boxesOf(Event event)
{
    const qsizetype before = m_boxes->texts.size();
    event();
    QTest::qWait(30); // a box opened late would still be caught
    return m_boxes->texts.mid(before);
}

void WindowErrorsTest::init()
{
    m_dir = std::make_unique<TempDir>();
    GameState = game::GameState {};
    game::startUp(GameState);
    m_form = new TForm1;
    Form1 = m_form;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_boxes = std::make_unique<BoxLog>();
}

void WindowErrorsTest::cleanup()
{
    m_boxes.reset();
    delete m_form;
    m_form = Form1 = nullptr;
    game::shutDown(GameState);
    m_dir.reset();
}

void WindowErrorsTest::eachErrorInItsOwnBoxThenAGame()
{
    // No word file: the new game stops at the pick.
    QCOMPARE(boxesOf([&] { m_form->N2->trigger(); }), QStringList { "File not found." });
    QCOMPARE(m_form->L->text(), QString());

    // A game lost with no score file: its line cannot be written.
    writeWords("КОТ");
    m_form->N2->trigger();
    QCOMPARE(m_form->L->text(), QString("***"));
    ui_test::typeText(m_form->E, "абвгд");
    QCOMPARE(
        boxesOf([&] { ui_test::typeKey(m_form->E, u'е'); }), QStringList { "File not found." });
    QVERIFY(GameState.InGame);

    // Showing the missing file, a reset onto a full disk, showing a folder.
    const QStringList shown = boxesOf([&] { m_form->N25->trigger(); });
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Cannot open file \"" + pathOf("1.resurs") + "\". "),
        qPrintable(shown[0]));
    QVERIFY(!m_form->LB->isVisible());
    fs::create_symlink("/dev/full", m_dir->path() / "1.resurs");
    QCOMPARE(boxesOf([&] { m_form->N28->trigger(); }), QStringList { "Disk full." });
    fs::create_directory(m_dir->path() / "2.resurs");
    QCOMPARE(boxesOf([&] { m_form->N26->trigger(); }),
        QStringList { "Cannot open file \"" + pathOf("2.resurs") + "\". Is a directory." });
    QVERIFY(!m_form->LB->isVisible());

    // Once the file is there, the next key writes the lost game's line, and a new game is
    // played and won without a single box.
    fs::remove(m_dir->path() / "1.resurs");
    QCOMPARE(boxesOf([&] {
        m_form->N28->trigger();
        ui_test::typeKey(m_form->E, u'1');
        m_form->N2->trigger();
        ui_test::typeText(m_form->E, "кот");
        m_form->N25->trigger();
    }),
        QStringList());
    QVERIFY(!GameState.InGame);
    QCOMPARE(m_form->L->text(), QString("КОТ"));
    QCOMPARE(m_dir->read("1.resurs"), "Velmorin 40\r\nNoname 0\r\nNoname 198\r\n");
    QVERIFY(m_form->LB->isVisible());
    QCOMPARE(m_form->LB->lines(),
        (std::vector<std::string> { "Velmorin 40", "Noname 0", "Noname 198" }));
    QCOMPARE(m_boxes->texts.size(), 5);
}

// The game folder deleted while the game runs: the list's box names the folder as it was at
// start-up, and the window goes on with the next event.
void WindowErrorsTest::aDeletedGameFolderIsNamedByItsFullPath()
{
    platform::rememberWorkingFolder(); // as the program's start-up does
    fs::remove_all(m_dir->path());
    QCOMPARE(boxesOf([&] { m_form->N25->trigger(); }),
        QStringList {
            "Cannot open file \"" + pathOf("1.resurs") + "\". No such file or directory." });
    QVERIFY(!m_form->LB->isVisible());
    QCOMPARE(boxesOf([&] { m_form->N2->trigger(); }), QStringList { "File not found." });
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
    m_dir->write("1.resurs", "");
    writeWords("КОТ");
    m_form->LE->setText(name);
    m_form->N2->trigger();
    ui_test::typeText(m_form->E, "кот");
    QCOMPARE(m_boxes->texts, QStringList());
    QCOMPARE(QByteArray::fromStdString(m_dir->read("1.resurs")), written + " 198\r\n");
}

QTEST_MAIN(WindowErrorsTest)
#include "WindowErrorsTest.moc"
