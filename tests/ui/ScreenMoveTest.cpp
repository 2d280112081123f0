// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between screens of different scales (Qt's offscreen platform with four
// screens side by side, at 1.5, 3, 2 and 1 device pixels per pixel): it fits itself to the new
// scale, and the picture shows the same strokes, drawn at the new screen's resolution.
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace testing_support;

class ScreenMoveTest : public FormTest
{
    Q_OBJECT

private slots:
    void pictureFollowsTheScreensScale();

private:
    // The picture's area of the window as the screen shows it, in device pixels.
    QImage picture() const;
    void moveTo(QScreen *screen);
    void seesWholeWindow();
};

QImage ScreenMoveTest::picture() const
{
    const double ratio = form()->devicePixelRatioF();
    const QRect area = form()->S->geometry().translated(form()->centralWidget()->pos());
    const QRect pixels(QPoint(int(area.x() * ratio), int(area.y() * ratio)),
        QSize(int(area.width() * ratio), int(area.height() * ratio)));
    return form()->grab().toImage().copy(pixels);
}

void ScreenMoveTest::moveTo(QScreen *screen)
{
    form()->move(screen->geometry().topLeft() + QPoint(206, 87));
    // Whatever the move brings with it is done with by then; a loaded machine may take longer.
    QTest::qWait(100);
    QTRY_COMPARE(form()->screen(), screen);
    QTRY_COMPARE(form()->devicePixelRatioF(), screen->devicePixelRatio());
    // The window fits itself once the move is done with.
    const auto menu = [&] { return form()->MainMenu1->height() * screen->devicePixelRatio(); };
    QTRY_COMPARE(menu(), std::round(menu()));
    QTRY_COMPARE(form()->height(), 225 + form()->MainMenu1->height());
    seesWholeWindow();
}

// What the player sees on the window's screen: the menu bar whole, higher than it needs by at most
// the pixel that ends it on a device pixel's edge, the client area right under it, and the
// picture's outline whole (a bar that ended inside a device pixel covered its top row). Not the
// bar's height itself, which the toolkit's versions round differently (19 or 20 at 1.5).
void ScreenMoveTest::seesWholeWindow()
{
    QMenuBar *bar = form()->MainMenu1;
    const int needed
        = bar->hasHeightForWidth() ? bar->heightForWidth(bar->width()) : bar->sizeHint().height();
    const double ratio = form()->devicePixelRatioF();
    QVERIFY2(bar->height() >= needed && bar->height() <= needed + 1,
        qPrintable(QString("bar %1, needs %2").arg(bar->height()).arg(needed)));
    QCOMPARE(bar->height() * ratio, std::round(bar->height() * ratio));
    QCOMPARE(bar->geometry().bottom() + 1, form()->centralWidget()->y());
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
    const QImage shown = picture();
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (QPoint p : { QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom) })
        QVERIFY2(isBlack(shown, p.x(), p.y()),
            qPrintable(QString("(%1, %2) at %3").arg(p.x()).arg(p.y()).arg(ratio)));
}

void ScreenMoveTest::pictureFollowsTheScreensScale()
{
    // By name: the platform does not keep the order of its configuration.
    QList<QScreen *> screens;
    for (const char *name : { "1.5", "3", "2", "1" }) {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name)
                screens.append(screen);
    }
    QCOMPARE(screens.size(), 4);
    QCOMPARE(form()->screen(), screens[0]);
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    seesWholeWindow();
    // The bar's height at 1.5, to come back to.
    const int barAtStart = form()->MainMenu1->height();
    moveTo(screens[1]);
    QCOMPARE(form()->PB->strokeImage().devicePixelRatio(), 3.0);
    moveTo(screens[0]);
    QCOMPARE(form()->MainMenu1->height(), barAtStart);

    QVERIFY(m_fx.focusLetterBox());
    for (QChar c : QString("ябвг"))
        typeKey(form()->E, c);
    const QImage before = picture();
    QCOMPARE(before.pixelColor(75, 75), QColor(Qt::black)); // the body at (50, 50)

    moveTo(screens[2]);
    QCOMPARE(form()->PB->strokeImage().devicePixelRatio(), 2.0);
    const QImage fine = picture();
    QCOMPARE(fine.size(), QSize(242, 242));
    // The outline's corners, and the post at x 95 two device pixels thick.
    for (QPoint p : { QPoint(0, 0), QPoint(241, 0), QPoint(0, 241), QPoint(241, 241) })
        QVERIFY(isBlack(fine, p.x(), p.y()));
    QVERIFY(isWhite(fine, 189, 100));
    QVERIFY(isBlack(fine, 190, 100));
    QVERIFY(isBlack(fine, 191, 100));
    QVERIFY(isWhite(fine, 192, 100));
    // The left leg from (50, 70) to (40, 100) steps one device pixel at a time, not two.
    for (int y = 150; y < 190; ++y) {
        auto leftEnd = [&](int row) {
            for (int x = 70; x < 100; ++x)
                if (isBlack(fine, x, row))
                    return x;
            return -1;
        };
        QVERIFY(leftEnd(y) >= 0);
        QVERIFY2(leftEnd(y) - leftEnd(y + 1) <= 1, qPrintable(QString::number(y)));
    }

    moveTo(screens[3]);
    QCOMPARE(form()->PB->strokeImage().devicePixelRatio(), 1.0);
    QVERIFY(isBlack(picture(), 95, 50));

    // Back on the first screen the picture is as it was.
    moveTo(screens[0]);
    QCOMPARE(form()->MainMenu1->height(), barAtStart);
    QCOMPARE(form()->PB->strokeImage().devicePixelRatio(), 1.5);
    QCOMPARE(picture(), before);
}

// Four screens side by side, named after their device pixels per pixel, before the application
// starts; the window starts on the first.
int main(int argc, char *argv[])
{
    const QTemporaryDir folder;
    if (!testing_support::useOffscreenScreens(folder, R"([
  { "name": "1.5", "x": 0, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96 },
  { "name": "3", "x": 2048, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96 },
  { "name": "2", "x": 4096, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96 },
  { "name": "1", "x": 6144, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96 }
])"))
        return 1;
    // The scales by the toolkit's own per-screen factors, which every Qt 6 applies alike: the
    // offscreen platform's own "dpr" setting reached the windows on Qt 6.4, but on 6.8 they
    // stayed at 1 on every screen.
    qputenv("QT_SCREEN_SCALE_FACTORS", "1.5=1.5;3=3;2=2;1=1");
    qunsetenv("QT_SCALE_FACTOR");

    QApplication application(argc, argv);
    ScreenMoveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenMoveTest.moc"
