// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the player meets it: its controls, fonts and menu at start, the automatic
// size of its client area, and the menu's own handlers.
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Unit1.h"
#include "ui/widgets/Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QTest>

#include <functional>

using namespace testing_support;

// The tests act through the window's own menu items and widgets, and read the result from the
// widgets, the shared GameState and the files on disk. Wherever one starts a game with N2, it has
// written the words and the scores first. A test with a _data partner runs once for each row that
// the partner adds.
class WindowTest : public FormTest
{
    Q_OBJECT

private slots:
    void startsWithEmptyGameAndFocusInName();
    void componentsInTheirOrderUnderTheirNames();
    void controlsCarryRussianAccessibleNames();
    void fontsAtTheirPixelHeights();
    void clientFitsTheGameControls();
    void scoreListWidensAndNarrowsTheWindow();
    void longPatternWidensTheWindow();
    void menuCaptionsMarksAndAccelerators_data();
    void menuCaptionsMarksAndAccelerators();
    void menusHoldTheirItemsInOrder();
    void categoryTogglesTurnOnlyTheirOwnMark();
    void gameTypePairKeepsOneMark_data();
    void gameTypePairKeepsOneMark();
    void exitClosesTheWindow();
};

void WindowTest::startsWithEmptyGameAndFocusInName()
{
    QCOMPARE(form()->objectName(), QString("TForm1"));
    QCOMPARE(form()->windowTitle(), QString());
    QCOMPARE(form()->L->text(), QString());
    QCOMPARE(form()->E->text(), QString());
    QVERIFY(form()->M->lines().isEmpty());
    QVERIFY(!form()->M->isEnabled());
    QCOMPARE(form()->LE->text(), QString("Noname"));
    QCOMPARE(form()->LELabel->text(), QString("Имя"));
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(QApplication::focusWidget(), form()->LE);
    QVERIFY(!GameState.InGame);

    const Qt::WindowFlags flags = form()->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // The close stays allowed, so that the desktop's own close (Alt+F4) closes the game (Qt
    // adds the system menu's flag to the close button's); neither minimise nor maximise is.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The hint combines the minimise and maximise bits, so the test fails if either of them is
    // set.
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(form()->pos(), QPoint(206, 87));

    // The bare picture: white inside a black one-pixel border.
    const QImage image = m_fx.picture();
    QCOMPARE(image.size(), QSize(121, 121));
    for (QPoint p : { QPoint(0, 0), QPoint(120, 0), QPoint(0, 120), QPoint(120, 120), QPoint(60, 0),
             QPoint(0, 60) })
        QVERIFY2(isBlack(image, p.x(), p.y()),
            qPrintable(QString("border %1,%2").arg(p.x()).arg(p.y())));
    // A grid of samples stands for the whole inside: steps of 7 from 1 give 1, 8, 15 and so on to
    // 113, which keeps clear of the border at 0 and 120.
    for (int y = 1; y < 120; y += 7)
        for (int x = 1; x < 120; x += 7)
            QVERIFY2(isWhite(image, x, y), qPrintable(QString("inside %1,%2").arg(x).arg(y)));
}

void WindowTest::componentsInTheirOrderUnderTheirNames()
{
    TForm1 *f = form();
    // The class declares its components in this order, each under the name it carries.
    const std::pair<const void *, QObject *> components[] = {
        { &f->MainMenu1, f->MainMenu1 },
        { &f->E, f->E },
        { &f->L, f->L },
        { &f->S, f->S },
        { &f->N1, f->N1 },
        { &f->N2, f->N2 },
        { &f->N3, f->N3 },
        { &f->N4, f->N4 },
        { &f->N5, f->N5 },
        { &f->N6, f->N6 },
        { &f->N7, f->N7 },
        { &f->N10, f->N10 },
        { &f->N12, f->N12 },
        { &f->N8, f->N8 },
        { &f->N9, f->N9 },
        { &f->N20, f->N20 },
        { &f->N22, f->N22 },
        { &f->N23, f->N23 },
        { &f->N24, f->N24 },
        { &f->N25, f->N25 },
        { &f->N26, f->N26 },
        { &f->PB, f->PB },
        { &f->M, f->M },
        { &f->N27, f->N27 },
        { &f->N28, f->N28 },
        { &f->N110, f->N110 },
        { &f->LE, f->LE },
        { &f->LB, f->LB },
        { &f->N11, f->N11 },
    };
    const QStringList names = { "MainMenu1", "E", "L", "S", "N1", "N2", "N3", "N4", "N5", "N6",
        "N7", "N10", "N12", "N8", "N9", "N20", "N22", "N23", "N24", "N25", "N26", "PB", "M", "N27",
        "N28", "N110", "LE", "LB", "N11" };
    // Checked before the loop, which uses one index for both lists; a failed QCOMPARE leaves the
    // test, so names is not read past its end.
    QCOMPARE(std::size(components), std::size_t(names.size()));
    for (std::size_t i = 0; i < std::size(components); ++i) {
        const auto &[member, component] = components[i];
        QVERIFY(component);
        QCOMPARE(component->objectName(), names[qsizetype(i)]);
        // Members declared later lie at higher addresses within the object, so rising addresses
        // show the order of declaration. std::less is used because it orders any two pointers,
        // which the plain operator does not promise.
        if (i > 0)
            QVERIFY2(std::less<const void *>()(components[i - 1].first, member),
                qPrintable(names[qsizetype(i)] + " declared before " + names[qsizetype(i) - 1]));
    }
}

void WindowTest::controlsCarryRussianAccessibleNames()
{
    // The window's own name, which the screen reader says for it; its title bar stays empty.
    const std::pair<QWidget *, QString> names[] = {
        { form(), "Виселица" },
        { form()->E, "Буква" },
        { form()->M, "Ошибки" },
        { form()->LE, "Имя" },
        { form()->LB, "Счет" },
        { form()->PB, "Виселица" },
    };
    for (const auto &[widget, name] : names) {
        // Asks through the accessibility interface, as a screen reader does, so the check covers
        // the name that is really given out and not just a property of the widget.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
    QCOMPARE(form()->windowTitle(), QString());
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    // The pattern label is left out of the table above because its name follows its text: a new
    // game with the three letters of "КОТ" makes it "***".
    QCOMPARE(
        QAccessible::queryAccessibleInterface(form()->L)->text(QAccessible::Name), QString("***"));
}

void WindowTest::fontsAtTheirPixelHeights()
{
    const QString family = ui::formFontFamily();
    QVERIFY(family == "MS Sans Serif" || family == "DejaVu Sans");
    struct Expected
    {
        QWidget *widget;
        int pixels;
        bool bold, italic, underline, strikeOut;
    };
    const Expected fonts[] = {
        { form(), 11, false, false, false, false },
        { form()->E, 11, false, false, false, false },
        { form()->LE, 11, false, false, false, false },
        { form()->L, 19, true, false, false, false },
        { form()->M, 16, true, false, true, true },
        { form()->LB, 13, true, true, false, false },
    };
    for (const Expected &e : fonts) {
        const QFont font = e.widget->font();
        // QFontInfo tells the family that was really found for the font, where QFont would only
        // repeat the one asked for. A missing font replaced by another therefore fails here.
        QCOMPARE(QFontInfo(font).family(), family);
        // pixelSize() is -1 for a font whose size was set in points, so this also holds the fonts
        // to sizes in pixels, which do not change with the screen's resolution.
        QCOMPARE(font.pixelSize(), e.pixels);
        QCOMPARE(font.bold(), e.bold);
        QCOMPARE(font.italic(), e.italic);
        QCOMPARE(font.underline(), e.underline);
        QCOMPARE(font.strikeOut(), e.strikeOut);
    }
    QCOMPARE(form()->L->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(form()->LB->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(form()->LB->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void WindowTest::clientFitsTheGameControls()
{
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
    // Equal minimum and maximum sizes keep the player from resizing the window; only the program
    // changes its size.
    QCOMPARE(form()->minimumSize(), form()->maximumSize());
    // The client height is fixed at 225, but the menu bar's height depends on the style and font,
    // so it is read from the bar instead of being written as a number.
    QCOMPARE(form()->height(), 225 + form()->MainMenu1->height());
    QCOMPARE(form()->centralWidget()->y(), form()->MainMenu1->height());

    // The pattern label sizes itself to its text and font, so its own width and height are put in
    // and only its position is tested. The hidden score list already has its full width of 545,
    // yet the client area stays 257 wide: a hidden list does not count towards it.
    const std::pair<QWidget *, QRect> places[] = {
        { form()->L, QRect(56, 120, form()->L->width(), form()->L->height()) },
        { form()->S, QRect(56, 0, 121, 121) },
        { form()->PB, QRect(56, 0, 121, 121) },
        { form()->E, QRect(24, 120, 25, 21) },
        { form()->M, QRect(0, 200, 257, 25) },
        { form()->LE, QRect(0, 176, 257, 21) },
        { form()->LELabel, QRect(0, 160, 22, 13) },
        { form()->LB, QRect(0, 0, 545, 225) },
    };
    for (const auto &[widget, place] : places)
        QCOMPARE(widget->geometry(), place);
}

void WindowTest::scoreListWidensAndNarrowsTheWindow()
{
    m_fx.writeScores();
    form()->N25->trigger();
    QVERIFY(form()->LB->isVisible());
    QCOMPARE(form()->centralWidget()->size(), QSize(545, 225));
    QCOMPARE(form()->LB->geometry(), QRect(0, 0, 545, 225));
    QCOMPARE(form()->E->pos(), QPoint(24, 120));
    // The limits have to move with the window: the size is fixed again at the wider value, not
    // left open after the change.
    QCOMPARE(form()->minimumSize(), form()->maximumSize());

    // The click goes to the viewport, the inner widget on which a list receives its mouse events.
    QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
    QCOMPARE(form()->E->pos(), QPoint(24, 120));
}

void WindowTest::longPatternWidensTheWindow()
{
    m_fx.writeScores();
    // One letter repeated forty times, so that a single right guess later reveals the whole word.
    const QString longWord(40, QChar(u'Ш'));
    m_fx.writeWords(longWord);
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString(40, '*'));
    // Makes sure that the case is a real one: the label starts at x 56 in a client area 257 wide,
    // so up to 201 pixels it would fit and the window would have no reason to grow.
    QVERIFY(form()->L->width() > 257 - 56);
    // The client area ends exactly where the label does, at its left edge of 56 plus its width,
    // with no margin added.
    QCOMPARE(form()->centralWidget()->width(), 56 + form()->L->width());
    QCOMPARE(form()->L->pos(), QPoint(56, 120));

    // Revealing the letters widens it further: "Ш" is wider than "*".
    const int patternWidth = form()->centralWidget()->width();
    QVERIFY(m_fx.focusLetterBox());
    // The small letter is typed on purpose: it has to match the capital "Ш" of the word.
    typeKey(form()->E, u'ш');
    QCOMPARE(form()->L->text(), longWord);
    QVERIFY(form()->centralWidget()->width() > patternWidth);
    QCOMPARE(form()->centralWidget()->width(), 56 + form()->L->width());

    // A short word has to bring the window back to its basic size, so the width must not simply
    // keep the largest value reached.
    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(form()->L->text(), QString("***"));
    QCOMPARE(form()->centralWidget()->size(), QSize(257, 225));
}

void WindowTest::menuCaptionsMarksAndAccelerators_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text"); // as the menu holds it, with its accelerator
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    // The state at start: all six categories are marked, and of the two game types only the single
    // one. The separators N3, N11 and N27 have no rows, as they carry no caption; the test of the
    // menus' order covers them.
    const struct
    {
        const char *item, *text;
        bool checkable, checked;
    } rows[] = {
        { "N1", "Игра", false, false },
        { "N2", "Новая", false, false },
        { "N4", "Выход", false, false },
        { "N5", "Слова", false, false },
        { "N6", "Города", true, true },
        { "N7", "Животные", true, true },
        { "N10", "Предметы", true, true },
        { "N12", "Фильмы", true, true },
        { "N8", "Растения", true, true },
        { "N9", "Техника", true, true },
        { "N20", "тип игры", false, false },
        { "N22", "одинарный", true, true },
        { "N23", "до проигрыша", true, false },
        { "N24", "Счет", false, false },
        { "N25", "Одинарная игра", false, false },
        { "N26", "До проигрыша", false, false },
        { "N28", "Обнулить счет &1", false, false },
        { "N110", "Обнулить счет &2", false, false },
    };
    for (const auto &row : rows)
        QTest::newRow(row.item) << QString(row.item) << QString(row.text) << row.checkable
                                << row.checked;
}

void WindowTest::menuCaptionsMarksAndAccelerators()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    // An item is either an action or a submenu. For a submenu such as N1 the name belongs to the
    // QMenu, and its caption and state are on the menu's own action, so that one is taken instead.
    QAction *action = form()->findChild<QAction *>(item);
    if (auto *menu = form()->findChild<QMenu *>(item))
        action = menu->menuAction();
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(action->isEnabled());
    QVERIFY(action->isVisible());
    // A shortcut works without opening the menu, while an accelerator comes from the "&" in the
    // caption. The items have no shortcuts, and "&1" must yield a mnemonic (Alt+1) where a caption
    // without "&" yields an empty one.
    QVERIFY(action->shortcut().isEmpty());
    const bool hasAccelerator = text.contains('&');
    QCOMPARE(QKeySequence::mnemonic(action->text()).isEmpty(), !hasAccelerator);
}

void WindowTest::menusHoldTheirItemsInOrder()
{
    auto names = [](QWidget *menu) {
        QStringList list;
        // An entry that opens a submenu is listed under the submenu's name, as with N20 among the
        // items of N5, and the others under their own.
        for (QAction *action : menu->actions())
            list << (action->menu() ? action->menu()->objectName() : action->objectName());
        return list;
    };
    QCOMPARE(names(form()->MainMenu1), QStringList({ "N1", "N5", "N24" }));
    QCOMPARE(names(form()->N1), QStringList({ "N2", "N3", "N4" }));
    QCOMPARE(
        names(form()->N5), QStringList({ "N6", "N7", "N10", "N12", "N8", "N9", "N11", "N20" }));
    QCOMPARE(names(form()->N20), QStringList({ "N22", "N23" }));
    QCOMPARE(names(form()->N24), QStringList({ "N25", "N26", "N27", "N28", "N110" }));
    for (QAction *separator : { form()->N3, form()->N11, form()->N27 })
        QVERIFY(separator->isSeparator());
    QCOMPARE(form()->menuBar(), form()->MainMenu1);
}

void WindowTest::categoryTogglesTurnOnlyTheirOwnMark()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    // A copy, not a reference, so that it still holds the categories of the running game after the
    // marks have changed.
    const game::GameState before = GameState;

    QAction *categories[]
        = { form()->N6, form()->N7, form()->N10, form()->N12, form()->N8, form()->N9 };
    // Each mark is turned off and on again before the next one, so every round starts with all six
    // on and a handler that touched a neighbour's mark would show at once.
    for (QAction *item : categories) {
        item->trigger();
        for (QAction *other : categories)
            QCOMPARE(other->isChecked(), other == item ? false : true);
        item->trigger();
        QVERIFY(item->isChecked());
    }
    // Now all are turned off together: nothing forces the last category to stay marked, even while
    // a game runs.
    for (QAction *item : categories)
        item->trigger();
    for (QAction *item : categories)
        QVERIFY(!item->isChecked());
    // The running game keeps its categories until the next new game.
    QCOMPARE(GameState.CategoryOn, before.CategoryOn);
    QCOMPARE(GameState.CategoryCount, before.CategoryCount);
    QVERIFY(GameState.InGame);
}

void WindowTest::gameTypePairKeepsOneMark_data()
{
    // The names of the items to click, in order, from the state at start, where the single game is
    // marked.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("single");
    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("single again") << QStringList({ "N22" }) << true;
    QTest::newRow("until loss") << QStringList({ "N23" }) << false;
    // A second click on the marked item must leave it marked; a plain checkable item would lose
    // its mark and leave the pair with none.
    QTest::newRow("until loss twice") << QStringList({ "N23", "N23" }) << false;
    QTest::newRow("and back") << QStringList({ "N23", "N22" }) << true;
}

void WindowTest::gameTypePairKeepsOneMark()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, single);
    for (const QString &name : clicks)
        form()->findChild<QAction *>(name)->trigger();
    // Both marks are compared with the one expected value, so neither two marks nor none can pass.
    QCOMPARE(form()->N22->isChecked(), single);
    QCOMPARE(form()->N23->isChecked(), !single);
    QCOMPARE(GameState.GameType, std::uint8_t(1)); // until the next new game

    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N2->trigger();
    // The new game is what turns the mark into the type: 1 for N22, 2 for N23. The cast gives both
    // sides of QCOMPARE the same type, which it requires.
    QCOMPARE(GameState.GameType, std::uint8_t(single ? 1 : 2));
}

void WindowTest::exitClosesTheWindow()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    // A game is running when the exit is chosen, and it is a single one, since the marks were not
    // touched.
    form()->N2->trigger();
    form()->N4->trigger();
    // Closing hides the window but leaves the form object alive, so it can still be asked here.
    QVERIFY(!form()->isVisible());
    // Read from the disk after the exit, so the score file must already be written by the time the
    // menu item's handler returns.
    QCOMPARE(dir().read("1.resurs"), kSingleReset);
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
