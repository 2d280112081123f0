// SPDX-License-Identifier: GPL-3.0-or-later
// What the program gives the toolkit before its window: the style, whose menu-bar arrow is read
// only when drawn, and the window icon, whose pixels were taken from its image at build time.
#include "ui/WindowIcon.h"
#include "ui/widgets/DesktopStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

namespace {

// The desktop's style, counting the times that the arrow's icon is asked of it.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            ++arrowsMade;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    mutable int arrowsMade = 0;
};

// A menu bar of `width` with seven menus, drawn: narrower than they need, it shows its arrow.
QImage drawnMenuBar(int width, bool *arrowShown = nullptr)
{
    QMenuBar bar;
    for (const char *title : { "Игра", "Слова", "Счет", "Один", "Два", "Три", "Четыре" })
        bar.addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Новая"));
    bar.setFixedWidth(width);
    bar.show();
    if (!QTest::qWaitForWindowExposed(&bar))
        return {};
    const QImage drawn = bar.grab().toImage();
    if (arrowShown) {
        const auto *arrow = bar.findChild<QToolButton *>();
        *arrowShown = arrow && arrow->isVisible();
    }
    return drawn;
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowIsMadeOnlyWhenShown();
    void arrowLooksAsTheDesktopStyleDrawsIt();
    void windowIconIsTheInstalledImage();
};

void StartUpTest::arrowIsMadeOnlyWhenShown()
{
    auto *counting = new CountingStyle;
    QApplication::setStyle(new ui::DesktopStyle(counting));

    bool arrowShown = true;
    QVERIFY(!drawnMenuBar(1000, &arrowShown).isNull());
    QVERIFY(!arrowShown);
    QCOMPARE(counting->arrowsMade, 0);

    QVERIFY(!drawnMenuBar(120, &arrowShown).isNull());
    QVERIFY(arrowShown);
    QVERIFY(counting->arrowsMade > 0);
}

void StartUpTest::arrowLooksAsTheDesktopStyleDrawsIt()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bool arrowShown = false;
    const QImage plain = drawnMenuBar(120, &arrowShown);
    QVERIFY(arrowShown);

    QApplication::setStyle(new ui::DesktopStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QImage deferred = drawnMenuBar(120);
    QVERIFY(!plain.isNull());
    QCOMPARE(deferred, plain);
}

void StartUpTest::windowIconIsTheInstalledImage()
{
    // As the icon was given before, read from the image file.
    const QImage image(QStringLiteral(VISELITSA_ICON_IMAGE));
    QCOMPARE(image.size(), QSize(64, 64));
    const QImage expected = QPixmap::fromImage(image).toImage();

    const QIcon icon = ui::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(64, 64) });
    QCOMPARE(icon.pixmap(QSize(64, 64), 1.0).toImage(), expected);
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
