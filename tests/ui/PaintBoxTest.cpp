// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's canvas draws like the classic desktop GDI and keeps what it drew.
#include "ui/widgets/PaintBox.h"

#include <QTest>

class PaintBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineStopsShortOfItsEndPoint();
    void ellipseFillsItsBoxButTheRightAndBottomEdges_data();
    void ellipseFillsItsBoxButTheRightAndBottomEdges();
    void arcRunsCounterClockwiseFromStartRayToEndRay();
    void figuresEndOnePixelBeforeTheirBoxsCorner_data();
    void figuresEndOnePixelBeforeTheirBoxsCorner();
    void strokesSurviveRepaintsUntilCleared();

private:
    bool black(int x, int y) const { return m_box->strokeImage().pixel(x, y) == qRgb(0, 0, 0); }
    bool blank(int x, int y) const { return qAlpha(m_box->strokeImage().pixel(x, y)) == 0; }

    QWidget *m_window = nullptr;
    ui::PaintBox *m_box = nullptr;
    QColor m_face { 0xd4, 0xd0, 0xc8 };
};

void PaintBoxTest::init()
{
    m_window = new QWidget;
    m_window->resize(200, 200);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, m_face);
    m_window->setPalette(palette);
    m_box = new ui::PaintBox(m_window);
    m_box->setGeometry(10, 10, 121, 121);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void PaintBoxTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void PaintBoxTest::lineStopsShortOfItsEndPoint()
{
    m_box->moveTo(80, 100);
    m_box->lineTo(110, 100);
    QVERIFY(black(80, 100));
    QVERIFY(black(109, 100));
    QVERIFY(blank(110, 100));
    // The pen goes on from the end point: a corner is drawn once, by the next line.
    m_box->lineTo(110, 90);
    QVERIFY(black(110, 100));
    QVERIFY(black(110, 91));
    QVERIFY(blank(110, 90));
    m_box->lineTo(110, 90);
    QVERIFY(blank(110, 90));
}

void PaintBoxTest::ellipseFillsItsBoxButTheRightAndBottomEdges_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::newRow("head") << 40 << 20 << 60 << 40;
    QTest::newRow("corners swapped") << 60 << 40 << 40 << 20;
}

void PaintBoxTest::ellipseFillsItsBoxButTheRightAndBottomEdges()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    m_box->ellipse(x1, y1, x2, y2);
    QVERIFY(black(40, 30));
    QVERIFY(black(59, 30));
    QVERIFY(blank(60, 30));
    QVERIFY(black(50, 20));
    QVERIFY(black(50, 39));
    QVERIFY(blank(50, 40));
    QVERIFY(blank(39, 30));
    QVERIFY(blank(50, 19));
    QCOMPARE(QColor(m_box->strokeImage().pixel(50, 30)), m_face);
}

void PaintBoxTest::arcRunsCounterClockwiseFromStartRayToEndRay()
{
    auto blackRows = [this](int top, int bottom) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 44; x <= 56; ++x)
                count += black(x, y);
        return count;
    };
    // From the left ray to the right one, counter-clockwise on screen: the lower half.
    m_box->arc(45, 25, 55, 35, 46, 30, 54, 30);
    QVERIFY(blackRows(32, 35) > 0);
    QCOMPARE(blackRows(24, 27), 0);
    QVERIFY(blank(50, 30)); // an arc is not filled

    m_box->clear();
    // The same rays the other way round: the upper half.
    m_box->arc(45, 25, 55, 35, 54, 30, 46, 30);
    QVERIFY(blackRows(24, 27) > 0);
    QCOMPARE(blackRows(32, 35), 0);
}

void PaintBoxTest::figuresEndOnePixelBeforeTheirBoxsCorner_data()
{
    // The figure's corners, the rays of an arc (none for an ellipse), and the ink's extent.
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QRect>("ink");
    QTest::newRow("head") << QList<int> { 40, 20, 60, 40 } << QRect(QPoint(40, 20), QPoint(59, 39));
    QTest::newRow("eye") << QList<int> { 45, 25, 48, 28 } << QRect(QPoint(45, 25), QPoint(47, 27));
    QTest::newRow("eye, corners swapped")
        << QList<int> { 55, 28, 52, 25 } << QRect(QPoint(52, 25), QPoint(54, 27));
    // The lower half of the circle in the same box rule as the head: its lowest row at 34, its
    // right end at 54.
    QTest::newRow("mouth") << QList<int> { 45, 25, 55, 35, 46, 30, 54, 30 }
                           << QRect(QPoint(45, 30), QPoint(54, 34));
    QTest::newRow("whole circle") << QList<int> { 45, 25, 55, 35, 46, 30, 46, 30 }
                                  << QRect(QPoint(45, 25), QPoint(54, 34));
}

void PaintBoxTest::figuresEndOnePixelBeforeTheirBoxsCorner()
{
    QFETCH(QList<int>, points);
    QFETCH(QRect, ink);
    const QList<int> &p = points;
    if (p.size() == 4)
        m_box->ellipse(p[0], p[1], p[2], p[3]);
    else
        m_box->arc(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    QRect drawn;
    for (int y = 0; y < 121; ++y)
        for (int x = 0; x < 121; ++x)
            if (black(x, y))
                drawn |= QRect(x, y, 1, 1);
    QCOMPARE(drawn, ink);
}

void PaintBoxTest::strokesSurviveRepaintsUntilCleared()
{
    m_box->moveTo(95, 100);
    m_box->lineTo(95, 10);
    auto shown = [this] {
        return m_window->grab(m_box->geometry()).toImage().pixel(95, 50) == qRgb(0, 0, 0);
    };
    QVERIFY(shown());
    m_box->hide();
    m_box->show();
    m_window->repaint();
    QVERIFY(shown());
    m_box->move(20, 20);
    QVERIFY(shown());

    m_box->clear();
    QVERIFY(!shown());
    QVERIFY(blank(95, 50));
}

QTEST_MAIN(PaintBoxTest)
#include "PaintBoxTest.moc"
