// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces of the window's layer over Qt: the menu's accelerators, the error box and its
// dispatch point, the memo, the window's fixed size.
#include "BoxCatcher.h"

#include "platform/Error.h"
#include "ui/ErrorBox.h"
#include "ui/widgets/FixedSize.h"
#include "ui/widgets/LineMemo.h"
#include "ui/widgets/MenuAccelerators.h"

#include <QTest>
#include <QWindow>

#include <utility>

Q_DECLARE_METATYPE(ui::FixedSize::Hold)

using namespace testing_support;

class LayerTest : public QObject
{
    Q_OBJECT

private slots:
    void acceleratorsAreFirstFreeDigitOrLatinLetter_data();
    void acceleratorsAreFirstFreeDigitOrLatinLetter();
    void applicationTitleFromTheProgramFile_data();
    void applicationTitleFromTheProgramFile();
    void messageGetsItsFullStop_data();
    void messageGetsItsFullStop();
    void dispatchShowsAnErrorAndGoesOn();
    void memoShowsItsLastLine();
    void sizeComesBackFromWhatTheWindowSystemImposes_data();
    void sizeComesBackFromWhatTheWindowSystemImposes();
};

void LayerTest::acceleratorsAreFirstFreeDigitOrLatinLetter_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("cyrillic only")
        << QStringList({ "Игра", "Слова", "Счет" }) << QStringList({ "Игра", "Слова", "Счет" });
    QTest::newRow("score menu") << QStringList(
        { "Одинарная игра", "До проигрыша", "Обнулить счет 1", "Обнулить счет 2" })
                                << QStringList({ "Одинарная игра", "До проигрыша",
                                       "Обнулить счет &1", "Обнулить счет &2" });
    QTest::newRow("taken letter skipped")
        << QStringList({ "File", "Find" }) << QStringList({ "&File", "F&ind" });
    QTest::newRow("case does not matter")
        << QStringList({ "ab", "AB" }) << QStringList({ "&ab", "A&B" });
    QTest::newRow("nothing free") << QStringList({ "a", "A" }) << QStringList({ "&a", "A" });
    QTest::newRow("ampersand shown") << QStringList({ "Б&1" }) << QStringList({ "Б&&&1" });
}

void LayerTest::acceleratorsAreFirstFreeDigitOrLatinLetter()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QCOMPARE(ui::withAccelerators(captions), marked);
}

void LayerTest::applicationTitleFromTheProgramFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("game") << "/home/a/build/viselitsa"
                          << "viselitsa";
    QTest::newRow("upper case") << "/opt/VISELITSA"
                                << "Viselitsa";
    QTest::newRow("cut at the first stop") << "/x.y/ViSeLiTsa.bin.old"
                                           << "Viselitsa";
    QTest::newRow("cyrillic") << "/usr/games/ИГРА.exe"
                              << "Игра";
    QTest::newRow("starts with a stop") << "/tmp/.hidden"
                                        << "";
}

void LayerTest::applicationTitleFromTheProgramFile()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(ui::applicationTitle(file), title);
}

void LayerTest::messageGetsItsFullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("letter") << QByteArray("File not found") << QByteArray("File not found.");
    QTest::newRow("digit") << QByteArray("I/O error 21") << QByteArray("I/O error 21.");
    QTest::newRow("full stop") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("comma below the stop") << QByteArray("a,") << QByteArray("a,");
    QTest::newRow("bracket below the stop") << QByteArray("(x)") << QByteArray("(x)");
    QTest::newRow("slash above the stop") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("high byte") << QByteArray("\xC0") << QByteArray("\xC0.");
}

void LayerTest::messageGetsItsFullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(ui::boxMessage(message.toStdString())), shown);
}

void LayerTest::dispatchShowsAnErrorAndGoesOn()
{
    QWidget owner;
    int after = 0;
    {
        BoxCatcher catcher;
        const bool finished = ui::dispatch(&owner, [&] {
            throw platform::IoError(2, "File not found");
            ++after;
        });
        QVERIFY(!finished);
        QVERIFY(catcher.box().seen);
        QCOMPARE(catcher.box().title, QString("ui_layer_test"));
        QCOMPARE(catcher.box().text, QString("File not found."));
        QCOMPARE(catcher.box().icon, QMessageBox::Critical);
        QCOMPARE(catcher.box().buttons, QStringList({ "OK" }));
    }
    QCOMPARE(after, 0);

    QVERIFY(ui::dispatch(&owner, [&] { ++after; }));
    QCOMPARE(after, 1);
}

void LayerTest::memoShowsItsLastLine()
{
    auto memo = [](const QStringList &lines) {
        auto *m = new ui::LineMemo;
        QFont font("DejaVu Sans");
        font.setPixelSize(16);
        font.setBold(true);
        m->setFont(font);
        m->setEnabled(false);
        m->resize(257, 25);
        for (const QString &line : lines)
            m->addLine(line);
        m->show();
        return m;
    };
    std::unique_ptr<ui::LineMemo> many(memo({ "А", "АБ", "АБВ" }));
    std::unique_ptr<ui::LineMemo> last(memo({ "АБВ" }));
    std::unique_ptr<ui::LineMemo> empty(memo({}));
    QCOMPARE(many->lines(), QStringList({ "А", "АБ", "АБВ" }));
    const QImage shown = many->grab().toImage();
    QCOMPARE(shown, last->grab().toImage());
    QVERIFY(shown != empty->grab().toImage());

    many->clear();
    QVERIFY(many->lines().isEmpty());
}

// A compositor may make any window maximised or full screen, or resize it, and the window must
// take that size at once. The window with the Restore hold takes it (no maximum holds it
// back) and then goes back to its own size, in the normal state. The window with the Bounds
// hold has its size as its maximum, which a window manager may pass over all the same (the X11
// window manager of a Wayland compositor does): it goes back too. The offscreen platform plays
// the window system: it applies a state's size and reports the state, as one does.
void LayerTest::sizeComesBackFromWhatTheWindowSystemImposes_data()
{
    QTest::addColumn<ui::FixedSize::Hold>("hold");
    QTest::addColumn<Qt::WindowState>("imposed");
    QTest::addColumn<QSize>("resized");
    const std::pair<ui::FixedSize::Hold, const char *> holds[] = {
        { ui::FixedSize::Hold::Restore, "restore" },
        { ui::FixedSize::Hold::Bounds, "bounds" },
    };
    for (auto [hold, name] : holds) {
        const QByteArray prefix = QByteArray(name) + ", ";
        QTest::newRow(prefix + "maximised") << hold << Qt::WindowMaximized << QSize();
        QTest::newRow(prefix + "full screen") << hold << Qt::WindowFullScreen << QSize();
        QTest::newRow(prefix + "resized larger") << hold << Qt::WindowNoState << QSize(400, 300);
        QTest::newRow(prefix + "resized smaller") << hold << Qt::WindowNoState << QSize(200, 100);
    }
}

void LayerTest::sizeComesBackFromWhatTheWindowSystemImposes()
{
    QFETCH(ui::FixedSize::Hold, hold);
    QFETCH(Qt::WindowState, imposed);
    QFETCH(QSize, resized);
    QWidget window;
    window.setWindowFlags(ui::FixedSize::windowFlags(hold));
    auto *fixed = new ui::FixedSize(&window, hold);
    const QSize own(257, 244);
    fixed->setSize(own);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), own);
    QCOMPARE(window.maximumSize(),
        hold == ui::FixedSize::Hold::Bounds ? own : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    if (imposed != Qt::WindowNoState) {
        window.windowHandle()->setWindowStates(imposed);
        QVERIFY(window.windowHandle()->size() != own);
    } else {
        window.windowHandle()->resize(resized);
        QCOMPARE(window.windowHandle()->size(), resized);
    }
    // The window system's size first (the widget learns it a moment later).
    QTRY_COMPARE(window.windowHandle()->size(), own);
    QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(window.size(), own);

    // A new size of the program's own is taken as it comes, and then kept.
    const QSize wider(545, 244);
    fixed->setSize(wider);
    QCOMPARE(window.size(), wider);
    window.windowHandle()->showMaximized();
    QTRY_COMPARE(window.windowHandle()->size(), wider);
    QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(window.size(), wider);
}

QTEST_MAIN(LayerTest)
#include "LayerTest.moc"
