// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a small screen (Qt's offscreen platform with one screen of 1366 x 768 device
// pixels at the scale factor 2, so 683 x 384 pixels): where the window widened by the
// score list or by a long pattern would run past the screen's edge it moves in just enough, and
// narrowed again it goes back to its place.
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Unit1.h"
#include "ui/widgets/WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace testing_support;

class ScreenFitTest : public FormTest
{
    Q_OBJECT

private slots:
    void init();

    void boxNearestToItsPlaceInsideTheArea_data();
    void boxNearestToItsPlaceInsideTheArea();
    void widenedWindowMovesInAndBack();
    void longPatternMovesTheWindowIn();
    void placeWhereThePlayerMovedTheWindow();

private:
    // The window's outer edges, in the screen's device pixels.
    int deviceLeft() const { return form()->frameGeometry().left() * 2; }
    int deviceRight() const { return (form()->frameGeometry().right() + 1) * 2; }
};

void ScreenFitTest::init()
{
    QVERIFY(m_fx.setUp());
    QCOMPARE(form()->screen()->devicePixelRatio(), 2.0);
    QCOMPARE(form()->screen()->availableGeometry(), QRect(0, 0, 683, 384));
    QCOMPARE(form()->pos(), QPoint(206, 87));
}

void ScreenFitTest::boxNearestToItsPlaceInsideTheArea_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("fitted");
    const QRect screen(0, 0, 683, 384);
    // A panel of 30 pixels at the top and one of 40 at the left.
    const QRect panels(40, 30, 643, 354);
    QTest::newRow("fits") << QPoint(206, 87) << QSize(257, 244) << screen << QPoint(206, 87);
    QTest::newRow("fits to the last pixel")
        << QPoint(206, 87) << QSize(477, 297) << screen << QPoint(206, 87);
    QTest::newRow("one pixel past the right")
        << QPoint(206, 87) << QSize(478, 244) << screen << QPoint(205, 87);
    QTest::newRow("the list past the right")
        << QPoint(206, 87) << QSize(545, 245) << screen << QPoint(138, 87);
    QTest::newRow("past the bottom")
        << QPoint(206, 200) << QSize(257, 244) << screen << QPoint(206, 140);
    QTest::newRow("past both") << QPoint(600, 300) << QSize(545, 245) << screen << QPoint(138, 139);
    QTest::newRow("wider than the area")
        << QPoint(206, 87) << QSize(900, 244) << screen << QPoint(0, 87);
    QTest::newRow("higher than the area")
        << QPoint(206, 87) << QSize(257, 500) << screen << QPoint(206, 0);
    QTest::newRow("under the panels")
        << QPoint(10, 5) << QSize(257, 244) << panels << QPoint(40, 30);
    QTest::newRow("beside the panels")
        << QPoint(206, 87) << QSize(545, 245) << panels << QPoint(138, 87);
    QTest::newRow("wider than beside the panels")
        << QPoint(206, 87) << QSize(700, 245) << panels << QPoint(40, 87);
    QTest::newRow("a screen to the right")
        << QPoint(1572, 87) << QSize(545, 245) << QRect(1366, 0, 683, 384) << QPoint(1504, 87);
}

void ScreenFitTest::boxNearestToItsPlaceInsideTheArea()
{
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QPoint, fitted);
    QCOMPARE(ui::fitInto(place, size, area), fitted);
}

void ScreenFitTest::widenedWindowMovesInAndBack()
{
    m_fx.writeScores();
    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    // 1,090 device pixels wide, and its frame around: it ends at the screen's right edge.
    QCOMPARE(form()->width() * 2, 1090);
    QCOMPARE(deviceRight(), 1366);
    QCOMPARE(deviceLeft(), 1366 - form()->frameGeometry().width() * 2);
    QCOMPARE(form()->pos().y(), 87);

    QTest::keyClick(form()->windowHandle(), Qt::Key_Escape);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(form()->pos(), QPoint(206, 87));

    // Shown and hidden again by a double click, and by a new game.
    form()->N26->trigger();
    QCOMPARE(deviceRight(), 1366);
    QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton);
    QCOMPARE(form()->pos(), QPoint(206, 87));
    m_fx.writeWords("КОТ");
    form()->N25->trigger();
    QCOMPARE(deviceRight(), 1366);
    form()->N2->trigger();
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(form()->pos(), QPoint(206, 87));
}

void ScreenFitTest::longPatternMovesTheWindowIn()
{
    m_fx.writeScores();
    m_fx.writeWords(QString(50, QChar(u'Ш')));
    form()->N2->trigger();
    // Past the screen's edge from its place, and narrower than the screen.
    const int width = form()->frameGeometry().width();
    QVERIFY2(206 + width > 683 && width < 683, qPrintable(QString::number(width)));
    QCOMPARE(form()->frameGeometry().right() + 1, 683);
    QCOMPARE(form()->pos().y(), 87);

    // Revealed, the word is wider than the screen: the window's left edge is on the screen's.
    QVERIFY(m_fx.focusLetterBox());
    typeKey(form()->E, u'ш');
    QVERIFY(form()->frameGeometry().width() > 683);
    QCOMPARE(form()->pos(), QPoint(0, 87));

    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(form()->pos(), QPoint(206, 87));
}

void ScreenFitTest::placeWhereThePlayerMovedTheWindow()
{
    m_fx.writeScores();
    form()->move(300, 40);
    QTRY_COMPARE(form()->pos(), QPoint(300, 40));
    form()->N25->trigger();
    QCOMPARE(form()->pos(), QPoint(683 - form()->frameGeometry().width(), 40));
    form()->LBClick(form()->LB);
    QCOMPARE(form()->pos(), QPoint(300, 40));
    // Where the window fits, it stays where it was put.
    form()->move(20, 10);
    QTRY_COMPARE(form()->pos(), QPoint(20, 10));
    form()->N25->trigger();
    QCOMPARE(form()->pos(), QPoint(20, 10));
}

// The one small screen and its factor, before the application starts.
int main(int argc, char *argv[])
{
    const QTemporaryDir folder;
    if (!testing_support::useOffscreenScreens(folder, R"([
  { "name": "small", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96 }
])"))
        return 1;
    qputenv("QT_SCALE_FACTOR", "2");

    QApplication application(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenFitTest.moc"
