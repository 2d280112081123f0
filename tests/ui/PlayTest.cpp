// SPDX-License-Identifier: GPL-3.0-or-later
// Games played in the real window with key events into the letter box: the result lines, the
// error box and the play after it, the score list, and the picture.
#include "BoxCatcher.h"
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Unit1.h"
#include "ui/widgets/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <fstream>

using namespace testing_support;

namespace {

// Keys as the keyboard sends them: to the window, which hands them to its focus.
void keyIntoWindow(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void typeIntoWindow(QWidget *window, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(),
            static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

class PlayTest : public FormTest
{
    Q_OBJECT

private slots:
    void keysBeforeTheFirstGameAreSwallowed();
    void singleGameWonWithKeys();
    void patternAndMissesFirstDrawnInTheirFonts();
    void untilLossRunLostByMisses();
    void missingWordFileShowsTheErrorAndPlayGoesOn();
    void missingScoreFileAtTheEndOfAGame();
    void missingScoreFileToShow();
    void scoreListShowsLinesAndClosesOnDoubleClick();
    void gameGoesOnUnderTheScoreList();
    void scoreListTakesTheKeysWhileItShows();
    void scoreListClosesWithItsKeys_data();
    void scoreListClosesWithItsKeys();
    void modifiedKeysLeaveTheListOpen();
    void resetWhileTheListShows_data();
    void resetWhileTheListShows();
    void pictureShowsGallowsAndFigure();
    void pictureSurvivesTheScoreList();
    void millionLineScoreFileShowsInAboutASecond();
};

void PlayTest::keysBeforeTheFirstGameAreSwallowed()
{
    QVERIFY(m_fx.focusLetterBox());
    typeText(form()->E, "кK1");
    QCOMPARE(form()->E->text(), QString());
    QCOMPARE(form()->L->text(), QString());
}

void PlayTest::singleGameWonWithKeys()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString("***"));
    QCOMPARE(QApplication::focusWidget(), form()->E); // a new game leaves the focus alone

    typeKey(form()->E, u'к');
    QCOMPARE(form()->E->text(), QString("К"));
    QCOMPARE(form()->L->text(), QString("К**"));
    typeKey(form()->E, u'1'); // not a letter: swallowed, the box emptied
    QCOMPARE(form()->E->text(), QString());
    typeKey(form()->E, u'я'); // a miss
    QCOMPARE(form()->E->text(), QString("Я"));
    QCOMPARE(form()->M->lines().last(), QString("Я"));
    typeKey(form()->E, u'О');
    typeKey(form()->E, u'т');
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(form()->E->text(), QString("Т"));
    QVERIFY(!GameState.InGame);
    // 3 letters, 5 x (30 - 3) for the length, 10 x (6 - 1) for the misses.
    QCOMPARE(dir().read("1.resurs"), kSingleReset + "Noname 188\r\n");
    QCOMPARE(dir().read("2.resurs"), kUntilLossReset);

    typeKey(form()->E, u'а'); // after the end every key is swallowed and the box kept
    QCOMPARE(form()->E->text(), QString("Т"));
}

// The window starts with both empty; each takes its bold font only with its first text, and
// that text must then be laid out in it.
void PlayTest::patternAndMissesFirstDrawnInTheirFonts()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    const QFontMetrics pattern(form()->L->font());
    QCOMPARE(form()->L->size(), QSize(pattern.horizontalAdvance("***"), pattern.height()));

    typeKey(form()->E, u'я');
    const QTextLayout *misses = form()->M->document()->lastBlock().layout();
    QCOMPARE(misses->lineCount(), 1);
    QCOMPARE(misses->lineAt(0).naturalTextWidth(),
        QFontMetricsF(form()->M->font()).horizontalAdvance("Я"));
}

void PlayTest::untilLossRunLostByMisses()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->LE->setText("Игрок Один");
    form()->N23->trigger();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();

    typeText(form()->E, "кот"); // one word complete: the next one comes
    QCOMPARE(form()->L->text(), QString("***"));
    QVERIFY(GameState.InGame);
    QCOMPARE(GameState.Score, std::uint8_t(1));

    const QString misses = "абвгдежзил";
    for (qsizetype i = 0; i < misses.size(); ++i) {
        typeKey(form()->E, misses[i]);
        QCOMPARE(form()->E->text(), misses[i].toUpper());
        QCOMPARE(form()->M->lines().last(), misses.left(i + 1).toUpper());
    }
    QVERIFY(!GameState.InGame);
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(dir().read("2.resurs"), kUntilLossReset + cp("Игрок Один 1") + "\r\n");
    QCOMPARE(dir().read("1.resurs"), kSingleReset);

    // The whole figure stands, down to the mouth of the tenth miss.
    const QImage image = m_fx.picture();
    QVERIFY(isBlack(image, 40, 30)); // head
    QVERIFY(isBlack(image, 50, 60)); // body
    // The mouth: the lower half of the circle in the box (45,25)-(55,35), nothing of its upper
    // half.
    auto blackIn = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (isBlack(image, x, y))
                    return true;
        return false;
    };
    QVERIFY(blackIn(QRect(47, 32, 6, 3)));
    QVERIFY(!blackIn(QRect(48, 25, 2, 1))); // between the nose and the left eye
}

void PlayTest::missingWordFileShowsTheErrorAndPlayGoesOn()
{
    m_fx.writeScores();
    {
        BoxCatcher catcher;
        form()->N2->trigger();
        const SeenBox &box = catcher.box();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString("ui_play_test"));
        QCOMPARE(box.text, QString("File not found."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList({ "OK" }));
    }
    QCOMPARE(form()->L->text(), QString());
    QVERIFY(!GameState.InGame);
    QVERIFY(form()->isVisible());

    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString("***"));
    QVERIFY(GameState.InGame);
}

void PlayTest::missingScoreFileAtTheEndOfAGame()
{
    m_fx.writeWords("КОТ");
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, "ко");
    {
        BoxCatcher catcher;
        typeKey(form()->E, u'т');
        QVERIFY(catcher.box().seen);
        QCOMPARE(catcher.box().text, QString("File not found."));
        QCOMPARE(catcher.box().icon, QMessageBox::Critical);
    }
    QVERIFY(!dir().exists("1.resurs"));
    // The game is over and shows its word; its line is kept.
    QCOMPARE(form()->L->text(), QString("КОТ"));
    QCOMPARE(form()->E->text(), QString());
    QVERIFY(!GameState.InGame);

    // «Новая» writes the kept line first, and the next game its own.
    m_fx.writeScores();
    form()->N2->trigger();
    QCOMPARE(dir().read("1.resurs"), kSingleReset + "Noname 198\r\n");
    typeText(form()->E, "кот");
    QCOMPARE(dir().read("1.resurs"), kSingleReset + "Noname 198\r\nNoname 198\r\n");
}

void PlayTest::missingScoreFileToShow()
{
    dir().write("2.resurs", kUntilLossReset);
    form()->N26->trigger();
    QVERIFY(form()->LB->isVisible());
    {
        BoxCatcher catcher;
        form()->N25->trigger();
        const SeenBox &box = catcher.box();
        QVERIFY(box.seen);
        const QString prefix = "Cannot open file \"" + QString::fromStdString(dir().path().string())
            + "/1.resurs\". ";
        QVERIFY2(box.text.startsWith(prefix), qPrintable(box.text));
        QVERIFY(box.text.size() > prefix.size() + 1);
        QVERIFY(box.text.endsWith('.'));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons.size(), 1);
    }
    // The list goes on showing the other file.
    QVERIFY(form()->LB->isVisible());
    QCOMPARE(form()->LB->lines(), std::vector<std::string>({ "Velmorin 4" }));
}

void PlayTest::scoreListShowsLinesAndClosesOnDoubleClick()
{
    dir().write("1.resurs", kSingleReset + cp("Игрок 5") + "\r\n\r\nLast");
    form()->N25->trigger();
    QAbstractItemModel *model = form()->LB->model();
    QCOMPARE(model->rowCount(), 4);
    const QStringList expected = { "Velmorin 40", "Игрок 5", "", "Last" };
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model->index(row, 0).data().toString(), expected[row]);
    QCOMPARE(form()->LB->sizeHintForRow(0), 16);
    QCOMPARE(form()->LB->visualRect(model->index(1, 0)).top(), 16);

    // The list holds the focus while it shows; hidden, it gives it back to the name box.
    QTest::mouseClick(form()->LB->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(QApplication::focusWidget(), form()->LB);
    QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), form()->LE);

    // Resetting while the list is away; shown again, it holds the new content.
    form()->N28->trigger();
    QCOMPARE(dir().read("1.resurs"), kSingleReset);
    dir().write("2.resurs", "x");
    form()->N110->trigger();
    QCOMPARE(dir().read("2.resurs"), kUntilLossReset);
    form()->N25->trigger();
    QCOMPARE(model->rowCount(), 1);
}

void PlayTest::gameGoesOnUnderTheScoreList()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeKey(form()->E, u'к');
    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    // The game waits under the list, as it was.
    QCOMPARE(form()->L->text(), QString("К**"));
    QVERIFY(GameState.InGame);

    // A new game hides the list without emptying it, and the keys reach the letter box again.
    form()->N2->trigger();
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(form()->LB->lines(), std::vector<std::string>({ "Velmorin 40" }));
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
    QCOMPARE(QApplication::focusWidget(), form()->E);
    typeIntoWindow(form(), "о");
    QCOMPARE(form()->L->text(), QString("*О*"));
    // The list out of sight stays so when its file is reset.
    form()->N28->trigger();
    QVERIFY(form()->LB->isHidden());
}

// The list covers the letter box: what is typed while it shows never plays the hidden game.
void PlayTest::scoreListTakesTheKeysWhileItShows()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    std::string lines = kSingleReset;
    for (int i = 1; i <= 30; ++i)
        lines += "Noname " + std::to_string(i) + "\r\n";
    dir().write("1.resurs", lines);
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    form()->N25->trigger();
    QCOMPARE(QApplication::focusWidget(), form()->LB);
    // The line under the cursor is the first, and the screen reader is told of it.
    QCOMPARE(form()->LB->currentIndex().row(), 0);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form()->LB);
    QVERIFY(list && list->focusChild());
    QCOMPARE(list->focusChild()->text(QAccessible::Name), QString("Velmorin 40"));

    typeIntoWindow(form(), "якот");
    keyIntoWindow(form(), Qt::Key_Space);
    // Each of Tab and Backtab alone keeps the focus in the list (one of them going out and the
    // other coming back would look the same after both).
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        keyIntoWindow(form(), key);
        QCOMPARE(QApplication::focusWidget(), form()->LB);
        typeIntoWindow(form(), "к");
    }
    QVERIFY(form()->LB->isVisible());
    QCOMPARE(dir().read("1.resurs"), lines);
    QCOMPARE(form()->L->text(), QString("***"));
    QCOMPARE(GameState.Misses, std::uint8_t(0));
    QVERIFY(GameState.InGame);

    // The arrow and Page keys move through the lines.
    keyIntoWindow(form(), Qt::Key_Home);
    keyIntoWindow(form(), Qt::Key_Down);
    QCOMPARE(form()->LB->currentIndex().row(), 1);
    QCOMPARE(list->focusChild()->text(QAccessible::Name), QString("Noname 1"));
    keyIntoWindow(form(), Qt::Key_PageDown);
    QVERIFY(form()->LB->currentIndex().row() > 2);
    keyIntoWindow(form(), Qt::Key_End);
    QCOMPARE(form()->LB->currentIndex().row(), 30);
    keyIntoWindow(form(), Qt::Key_Up);
    QCOMPARE(form()->LB->currentIndex().row(), 29);
    QVERIFY(form()->LB->isVisible());
}

void PlayTest::scoreListClosesWithItsKeys_data()
{
    QTest::addColumn<int>("key"); // 0: a double click on the list
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("fromLetterBox"); // else from the name box, where the game starts
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << true;
    QTest::newRow("double click") << 0 << false << true;
    QTest::newRow("Escape from the name") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("double click from the name") << 0 << false << false;
}

void PlayTest::scoreListClosesWithItsKeys()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, fromLetterBox);
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    if (fromLetterBox)
        QVERIFY(m_fx.focusLetterBox());
    QWidget *before = QApplication::focusWidget();
    form()->N2->trigger();
    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    QSignalSpy said(form()->announcer(), &ui::Announcer::said);

    if (key == 0)
        QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    else
        keyIntoWindow(form(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // Emptied and hidden, the window narrowed, and it is said.
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(form()->LB->model()->rowCount(), 0);
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.last().first().toString(), QString("Счёт закрыт."));
    // Then the focus is where it was.
    QCOMPARE(QApplication::focusWidget(), before);
    typeIntoWindow(form(), "к");
    if (fromLetterBox) {
        QCOMPARE(form()->L->text(), QString("К**"));
    } else {
        QCOMPARE(form()->LE->text(), QString("Nonameк"));
        QCOMPARE(form()->L->text(), QString("***"));
    }
}

// Only the plain keys close the list: with Ctrl, Shift or Alt the key is another one.
void PlayTest::modifiedKeysLeaveTheListOpen()
{
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N25->trigger();
    QSignalSpy said(form()->announcer(), &ui::Announcer::said);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        { Qt::Key_Return, Qt::ControlModifier },
        { Qt::Key_Escape, Qt::ShiftModifier },
        { Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier },
        { Qt::Key_Return, Qt::AltModifier },
    };
    for (const auto &[key, modifiers] : keys) {
        keyIntoWindow(form(), key, modifiers);
        QVERIFY2(form()->LB->isVisible(), qPrintable(QKeySequence(key | modifiers).toString()));
        QCOMPARE(QApplication::focusWidget(), form()->LB);
    }
    QCOMPARE(said.count(), 0);
    QCOMPARE(form()->LB->lines(), std::vector<std::string>({ "Velmorin 40" }));
    keyIntoWindow(form(), Qt::Key_Escape);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(QApplication::focusWidget(), form()->E);
}

void PlayTest::resetWhileTheListShows_data()
{
    QTest::addColumn<QString>("shown"); // the item that shows a file, none for a closed list
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QStringList>("lines"); // the list's lines after the reset
    QTest::addColumn<QString>("said");
    const QStringList single = { "Velmorin 40", "Noname 188", "Noname 3" };
    const QStringList untilLoss = { "Velmorin 4", "Noname 2" };
    QTest::newRow("list 1, reset 1")
        << "N25"
        << "N28" << QStringList({ "Velmorin 40" }) << "Счёт одинарной игры обнулён.";
    QTest::newRow("list 2, reset 2")
        << "N26"
        << "N110" << QStringList({ "Velmorin 4" }) << "Счёт игры до проигрыша обнулён.";
    QTest::newRow("list 1, reset 2") << "N25"
                                     << "N110" << single << "Счёт игры до проигрыша обнулён.";
    QTest::newRow("list 2, reset 1") << "N26"
                                     << "N28" << untilLoss << "Счёт одинарной игры обнулён.";
    QTest::newRow("no list, reset 1") << ""
                                      << "N28" << QStringList() << "Счёт одинарной игры обнулён.";
}

void PlayTest::resetWhileTheListShows()
{
    QFETCH(QString, shown);
    QFETCH(QString, reset);
    QFETCH(QStringList, lines);
    QFETCH(QString, said);
    dir().write("1.resurs", "Velmorin 40\r\nNoname 188\r\nNoname 3\r\n");
    dir().write("2.resurs", "Velmorin 4\r\nNoname 2\r\n");
    QVERIFY(m_fx.focusLetterBox());
    if (!shown.isEmpty())
        form()->findChild<QAction *>(shown)->trigger();
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);

    form()->findChild<QAction *>(reset)->trigger();
    QCOMPARE(form()->LB->isVisible(), !shown.isEmpty());
    QStringList held;
    for (int row = 0; row < form()->LB->model()->rowCount(); ++row)
        held << form()->LB->model()->index(row, 0).data().toString();
    QCOMPARE(held, lines);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().first().toString(), said);
    if (shown.isEmpty())
        return;
    // The list keeps the focus, with a line under its cursor that the screen reader reads, and
    // closed it gives the focus back to where the player was before it showed.
    QCOMPARE(QApplication::focusWidget(), form()->LB);
    QCOMPARE(form()->LB->currentIndex().row(), 0);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form()->LB);
    QVERIFY(list && list->focusChild());
    QCOMPARE(list->focusChild()->text(QAccessible::Name), lines.first());
    keyIntoWindow(form(), Qt::Key_Escape);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(QApplication::focusWidget(), form()->E);
}

void PlayTest::pictureShowsGallowsAndFigure()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();

    QImage image = m_fx.picture();
    const QPoint gallows[] = { { 80, 100 }, { 109, 100 }, { 95, 99 }, { 95, 50 }, { 95, 10 },
        { 70, 10 }, { 50, 11 }, { 50, 19 } };
    for (QPoint p : gallows)
        QVERIFY2(isBlack(image, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(isWhite(image, 111, 100)); // past the end of the base
    QVERIFY(isWhite(image, 45, 30)); // no head yet

    typeText(form()->E, "аб");
    image = m_fx.picture();
    QVERIFY(isBlack(image, 40, 30)); // the head's left edge
    QVERIFY(isBlack(image, 59, 30)); // and its right one, inside its box
    QVERIFY(isWhite(image, 61, 30));
    QCOMPARE(image.pixel(50, 30), form()->palette().color(QPalette::Button).rgb()); // filled
    QVERIFY(isBlack(image, 50, 55)); // the body
    QVERIFY(isWhite(image, 42, 90)); // no leg yet

    // A new game takes the figure away and draws the gallows again.
    form()->N2->trigger();
    image = m_fx.picture();
    QVERIFY(isWhite(image, 40, 30));
    QVERIFY(isWhite(image, 50, 55));
    QVERIFY(isBlack(image, 95, 50));
}

void PlayTest::pictureSurvivesTheScoreList()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, "аб");

    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    QVERIFY(!isBlack(form()->centralWidget()->grab(form()->S->geometry()).toImage(), 95, 50));
    form()->LBClick(form()->LB);
    QVERIFY(form()->LB->isHidden());
    QApplication::processEvents();
    form()->repaint();

    const QImage image = m_fx.picture();
    QVERIFY(isBlack(image, 95, 50)); // gallows
    QVERIFY(isBlack(image, 40, 30)); // head
    QVERIFY(isBlack(image, 50, 55)); // body

    // A later miss adds to what stands.
    typeKey(form()->E, u'в');
    QVERIFY(isBlack(m_fx.picture(), 45, 85)); // the first leg
    QVERIFY(isBlack(m_fx.picture(), 40, 30));
}

// The times hold for the release build. AddressSanitizer's checks make every step several times
// slower, and its tests run side by side: there the bars are wider, still far below what an
// unbounded layout or read would take.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kSlower = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 kSlower = 4;
#else
constexpr qint64 kSlower = 1;
#endif
#else
constexpr qint64 kSlower = 1;
#endif

void PlayTest::millionLineScoreFileShowsInAboutASecond()
{
    {
        std::ofstream out(dir().path() / "1.resurs", std::ios::binary);
        const std::string line = cp("Игрок ") + "123\r\n";
        for (int i = 0; i < 1'000'000; ++i)
            out << line;
    }
    QElapsedTimer timer;
    timer.start();
    form()->N25->trigger();
    form()->repaint();
    QApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    qInfo("a million lines shown in %lld ms", elapsed);
    QCOMPARE(form()->LB->model()->rowCount(), 1'000'000);
    QCOMPARE(form()->LB->model()->index(999'999, 0).data().toString(), QString("Игрок 123"));
    QVERIFY2(elapsed < 3000 * kSlower, qPrintable(QString::number(elapsed)));

    // Scrolling to the end must not lay out every row on the way.
    timer.restart();
    form()->LB->scrollToBottom();
    form()->repaint();
    QVERIFY2(timer.elapsed() < 1000 * kSlower, qPrintable(QString::number(timer.elapsed())));
}

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
