// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a scaled screen, in the screen's own device pixels. The test runs once per
// scale factor (QT_SCALE_FACTOR, which must be set before the application exists); each run
// checks the client area, the picture's outline, the controls and the strokes at its factor.
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Unit1.h"

#include <QTest>

#include <cmath>

using namespace testing_support;

class ScaleTest : public FormTest
{
    Q_OBJECT

private slots:
    void init();

    void clientAreaIsTheDesignedSizeTimesTheFactor();
    void scoreListCoversTheWholeClientArea();
    void outlineShowsWholeBelowTheMenuBar();
    void controlsLieWholeInsideTheWindow();
    void strokesAreDrawnInDevicePixels();
    void strokesStayThroughRepaintsAndTheList();

private:
    // The whole window as the screen shows it, in device pixels.
    QImage window() const { return form()->grab().toImage(); }
    // The device row or column in which a logical pixel's centre lies.
    int device(double logical) const { return int(std::floor((logical + 0.5) * m_factor)); }
    // The first and the last device row or column whose centre lies in a logical pixel.
    int first(int logical) const { return int(std::ceil(logical * m_factor - 0.5)); }
    int last(int logical) const { return int(std::ceil((logical + 1) * m_factor - 0.5)) - 1; }
    // The device pixel of the picture's logical pixel (x, y).
    QPoint inPicture(int x, int y) const;
    // Starts a game with the word "КОТ" and types these letters into the letter box.
    void play(const QString &letters);

    double m_factor = 1;
};

void ScaleTest::init()
{
    QVERIFY(m_fx.setUp());
    m_factor = form()->devicePixelRatioF();
    // The run is at the factor that it was started with.
    const double wanted = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(m_factor, wanted);
}

QPoint ScaleTest::inPicture(int x, int y) const
{
    const QPoint client = form()->centralWidget()->pos() + form()->S->pos();
    return { device(client.x() + x), device(client.y() + y) };
}

void ScaleTest::play(const QString &letters)
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    QVERIFY(m_fx.focusLetterBox());
    for (QChar c : letters)
        typeKey(form()->E, c);
}

void ScaleTest::clientAreaIsTheDesignedSizeTimesTheFactor()
{
    const QImage image = window();
    const double menu = form()->MainMenu1->height() * m_factor;
    // The menu bar ends on a device pixel's edge, where the client area starts.
    QCOMPARE(menu, std::round(menu));
    QCOMPARE(form()->centralWidget()->y(), form()->MainMenu1->height());
    QVERIFY2(
        std::abs(image.width() - 257 * m_factor) <= 1, qPrintable(QString::number(image.width())));
    QVERIFY2(std::abs(image.height() - menu - 225 * m_factor) <= 1,
        qPrintable(QString::number(image.height())));
}

void ScaleTest::scoreListCoversTheWholeClientArea()
{
    m_fx.writeScores();
    form()->N25->trigger();
    QCOMPARE(form()->LB->geometry(), QRect(QPoint(0, 0), form()->centralWidget()->size()));
    const QImage image = window();
    const double menu = form()->MainMenu1->height() * m_factor;
    QVERIFY(std::abs(image.width() - 545 * m_factor) <= 1);
    QVERIFY(std::abs(image.height() - menu - 225 * m_factor) <= 1);
    // The list's yellow reaches the corners of the client area, bar its frame.
    const QColor yellow(255, 255, 0);
    const int top = int(menu);
    for (QPoint p : { QPoint(device(540), top + device(220)), QPoint(device(540), top + device(30)),
             QPoint(device(4), top + device(220)), QPoint(device(270), top + device(112)) })
        QVERIFY2(image.pixelColor(p) == yellow, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
}

void ScaleTest::outlineShowsWholeBelowTheMenuBar()
{
    const QImage image = window();
    const QPoint origin = inPicture(0, 0);
    const int last = inPicture(120, 120).x() - origin.x();
    QCOMPARE(inPicture(120, 120).y() - origin.y(), last);
    // The outline's rows and columns are black all along, at its top right under the menu bar.
    for (int i = 0; i <= last; ++i) {
        const QPoint along[] = { origin + QPoint(i, 0), origin + QPoint(i, last),
            origin + QPoint(0, i), origin + QPoint(last, i) };
        for (QPoint p : along)
            QVERIFY2(
                isBlack(image, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
    // Above the top row lies the menu bar; inside the outline the picture is white from its
    // second pixel on, so no edge is doubled.
    const int above = first(form()->centralWidget()->y()) - 1;
    for (int i = 0; i <= last; i += 5)
        QVERIFY(!isBlack(image, origin.x() + i, above));
    for (int i = 1; i <= 119; i += 3) {
        const QPoint inside[]
            = { inPicture(i, 1), inPicture(i, 119), inPicture(1, i), inPicture(119, i) };
        for (QPoint p : inside)
            QVERIFY2(
                isWhite(image, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
}

void ScaleTest::controlsLieWholeInsideTheWindow()
{
    play("я");
    const QImage image = window();
    const QColor face = form()->palette().color(QPalette::Window);
    const QPoint client = form()->centralWidget()->pos();
    for (QWidget *control : { static_cast<QWidget *>(form()->E), static_cast<QWidget *>(form()->M),
             static_cast<QWidget *>(form()->LE), static_cast<QWidget *>(form()->LELabel),
             static_cast<QWidget *>(form()->L), static_cast<QWidget *>(form()->S) }) {
        const QRect r = control->geometry().translated(client);
        QVERIFY2(QRect(QPoint(0, 0), form()->centralWidget()->size()).contains(control->geometry()),
            qPrintable(control->objectName()));
        // The last row and column of device pixels of the control lie inside the window.
        QVERIFY2(device(r.right()) < image.width() && device(r.bottom()) < image.height(),
            qPrintable(control->objectName()));
    }
    // The boxes' frames show on all four sides: in the device pixels of each edge's logical
    // pixel something other than the window's face colour is drawn; none is cut off.
    for (QWidget *box : { static_cast<QWidget *>(form()->E), static_cast<QWidget *>(form()->M),
             static_cast<QWidget *>(form()->LE) }) {
        const QRect r = box->geometry().translated(client);
        const int midX = device(r.center().x());
        const int midY = device(r.center().y());
        auto framed = [&](QPoint from, QPoint to) {
            for (QPoint p = from;; p += QPoint(from.x() != to.x(), from.y() != to.y())) {
                if (image.rect().contains(p) && image.pixelColor(p) != face)
                    return true;
                if (p == to)
                    return false;
            }
        };
        QVERIFY2(framed({ first(r.left()), midY }, { last(r.left()), midY }),
            qPrintable(box->objectName()));
        QVERIFY2(framed({ first(r.right()), midY }, { last(r.right()), midY }),
            qPrintable(box->objectName()));
        QVERIFY2(framed({ midX, first(r.top()) }, { midX, last(r.top()) }),
            qPrintable(box->objectName()));
        QVERIFY2(framed({ midX, first(r.bottom()) }, { midX, last(r.bottom()) }),
            qPrintable(box->objectName()));
    }
}

void ScaleTest::strokesAreDrawnInDevicePixels()
{
    play("ябвг"); // the head, the body and both legs
    const QImage image = window();
    // The gallows' post at x 95: one pixel thick, in device pixels as many as the factor.
    for (int y : { 15, 50, 90 }) {
        int thick = 0;
        for (int x = inPicture(93, y).x(); x <= inPicture(97, y).x(); ++x)
            thick += isBlack(image, x, inPicture(0, y).y());
        QVERIFY2(thick >= int(std::floor(m_factor)) && thick <= int(std::ceil(m_factor)),
            qPrintable(QString::number(thick)));
    }
    // The head's outline at its left and bottom and its fill, the body.
    for (QPoint p : { inPicture(40, 30), inPicture(50, 39), inPicture(50, 55) })
        QVERIFY(isBlack(image, p.x(), p.y()));
    QCOMPARE(image.pixelColor(inPicture(50, 30)), form()->palette().color(QPalette::Window));
    // The left leg, from (50, 70) to (40, 100), is smooth: row by row of device pixels its
    // left end moves at most one device pixel, where a line drawn in logical pixels and scaled
    // up would jump a whole logical pixel at once.
    int previous = -1;
    int steps = 0;
    for (int y = inPicture(0, 75).y(); y <= inPicture(0, 95).y(); ++y) {
        int left = -1;
        for (int x = inPicture(36, 0).x(); x <= inPicture(48, 0).x() && left < 0; ++x)
            if (isBlack(image, x, y))
                left = x;
        QVERIFY2(left >= 0, qPrintable(QString("no leg in row %1").arg(y)));
        if (previous >= 0) {
            QVERIFY2(
                previous - left <= 1 && left <= previous, qPrintable(QString("row %1").arg(y)));
            steps += previous - left;
        }
        previous = left;
    }
    // Over twenty rows the leg goes a third of that to the left.
    QVERIFY(std::abs(steps - 20 / 3.0 * m_factor) <= 2);

    // The picture keeps them at the screen's resolution.
    const QImage &strokes = form()->PB->strokeImage();
    QCOMPARE(strokes.devicePixelRatio(), m_factor);
    QVERIFY(std::abs(strokes.width() - 121 * m_factor) < 1);
}

void ScaleTest::strokesStayThroughRepaintsAndTheList()
{
    play("ябвгдежзил"); // an until-loss run would go on; a single game ends at the sixth miss
    const QRect picture(inPicture(0, 0), inPicture(120, 120));
    const QImage before = window().copy(picture);
    QVERIFY(
        isBlack(before, inPicture(50, 55).x() - picture.x(), inPicture(50, 55).y() - picture.y()));

    form()->hide();
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    form()->repaint();
    QCOMPARE(window().copy(picture), before);

    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    form()->LBClick(form()->LB);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(window().copy(picture), before);
    QCOMPARE(form()->PB->strokeImage().devicePixelRatio(), m_factor);
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
