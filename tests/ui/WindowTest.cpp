// The main window as the player meets it: its controls and menu at start, the automatic size,
// whole games played with key events into the letter box, the error box, and the picture.
#include "WindowFixture.h"

#include "TempDir.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <memory>

using testing_support::TempDir;
using namespace ui_test;

namespace {

const std::string kSingleReset = "Velmorin 40\r\n";
const std::string kUntilLossReset = "Velmorin 4\r\n";

bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithEmptyGameAndFocusInName();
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
    void keysBeforeTheFirstGameAreSwallowed();
    void singleGameWonWithKeys();
    void untilLossRunLostByMisses();
    void missingWordFileShowsTheErrorAndPlayGoesOn();
    void missingScoreFileAtTheEndOfAGame();
    void missingScoreFileToShow();
    void scoreListShowsLinesAndClosesOnDoubleClick();
    void pictureShowsGallowsAndFigure();
    void pictureSurvivesTheScoreList();
    void millionLineScoreFileShowsInAboutASecond();
    void exitClosesTheWindow();

private:
    void writeWords(const QString &word) const;
    void writeScores() const;
    void focusLetterBox();
    QImage picture() const;

    std::unique_ptr<TempDir> m_dir;
    TForm1 *m_form = nullptr;
};

void WindowTest::init()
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
}

void WindowTest::cleanup()
{
    delete m_form;
    m_form = Form1 = nullptr;
    game::shutDown(GameState);
    m_dir.reset();
}

void WindowTest::writeWords(const QString &word) const
{
    for (int k = 1; k <= 6; ++k)
        m_dir->write("word" + std::to_string(k) + ".resurs", bytes(word) + "\r\n");
}

void WindowTest::writeScores() const
{
    m_dir->write("1.resurs", kSingleReset);
    m_dir->write("2.resurs", kUntilLossReset);
}

void WindowTest::focusLetterBox()
{
    // Tab from the name box: the hidden list is passed over, so the letter box is next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->E);
}

QImage WindowTest::picture() const
{
    return m_form->centralWidget()->grab(m_form->S->geometry()).toImage();
}

void WindowTest::startsWithEmptyGameAndFocusInName()
{
    QCOMPARE(m_form->objectName(), QString("TForm1"));
    QCOMPARE(m_form->windowTitle(), QString());
    QCOMPARE(m_form->L->text(), QString());
    QCOMPARE(m_form->E->text(), QString());
    QVERIFY(m_form->M->lines().isEmpty());
    QVERIFY(!m_form->M->isEnabled());
    QCOMPARE(m_form->LE->text(), QString("Noname"));
    QCOMPARE(m_form->LELabel->text(), QString("Имя"));
    QVERIFY(m_form->LB->isHidden());
    QCOMPARE(QApplication::focusWidget(), m_form->LE);
    QVERIFY(!GameState.InGame);

    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags
        & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
    QCOMPARE(m_form->pos(), QPoint(206, 87));

    // The bare picture: white inside a black one-pixel border.
    const QImage image = picture();
    QCOMPARE(image.size(), QSize(121, 121));
    for (QPoint p : { QPoint(0, 0), QPoint(120, 0), QPoint(0, 120), QPoint(120, 120), QPoint(60, 0),
             QPoint(0, 60) })
        QVERIFY2(isBlack(image, p.x(), p.y()),
            qPrintable(QString("border %1,%2").arg(p.x()).arg(p.y())));
    for (int y = 1; y < 120; y += 7)
        for (int x = 1; x < 120; x += 7)
            QVERIFY2(isWhite(image, x, y), qPrintable(QString("inside %1,%2").arg(x).arg(y)));
}

void WindowTest::controlsCarryRussianAccessibleNames()
{
    const std::pair<QWidget *, QString> names[] = {
        { m_form->E, "Буква" },
        { m_form->M, "Ошибки" },
        { m_form->LE, "Имя" },
        { m_form->LB, "Счет" },
        { m_form->PB, "Виселица" },
    };
    for (const auto &[widget, name] : names) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
    writeWords("КОТ");
    writeScores();
    m_form->N2->trigger();
    QCOMPARE(
        QAccessible::queryAccessibleInterface(m_form->L)->text(QAccessible::Name), QString("***"));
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
        { m_form, 11, false, false, false, false },
        { m_form->E, 11, false, false, false, false },
        { m_form->LE, 11, false, false, false, false },
        { m_form->L, 19, true, false, false, false },
        { m_form->M, 16, true, false, true, true },
        { m_form->LB, 13, true, true, false, false },
    };
    for (const Expected &e : fonts) {
        const QFont font = e.widget->font();
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(font.pixelSize(), e.pixels);
        QCOMPARE(font.bold(), e.bold);
        QCOMPARE(font.italic(), e.italic);
        QCOMPARE(font.underline(), e.underline);
        QCOMPARE(font.strikeOut(), e.strikeOut);
    }
    QCOMPARE(m_form->L->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(m_form->LB->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(m_form->LB->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void WindowTest::clientFitsTheGameControls()
{
    QCOMPARE(m_form->centralWidget()->size(), QSize(257, 225));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->height(), 225 + m_form->MainMenu1->height());
    QCOMPARE(m_form->centralWidget()->y(), m_form->MainMenu1->height());

    const std::pair<QWidget *, QRect> places[] = {
        { m_form->L, QRect(56, 120, m_form->L->width(), m_form->L->height()) },
        { m_form->S, QRect(56, 0, 121, 121) },
        { m_form->PB, QRect(56, 0, 121, 121) },
        { m_form->E, QRect(24, 120, 25, 21) },
        { m_form->M, QRect(0, 200, 257, 25) },
        { m_form->LE, QRect(0, 176, 257, 21) },
        { m_form->LELabel, QRect(0, 160, 22, 13) },
        { m_form->LB, QRect(0, 0, 545, 225) },
    };
    for (const auto &[widget, place] : places)
        QCOMPARE(widget->geometry(), place);
}

void WindowTest::scoreListWidensAndNarrowsTheWindow()
{
    writeScores();
    m_form->N25->trigger();
    QVERIFY(m_form->LB->isVisible());
    QCOMPARE(m_form->centralWidget()->size(), QSize(545, 225));
    QCOMPARE(m_form->LB->geometry(), QRect(0, 0, 545, 225));
    QCOMPARE(m_form->E->pos(), QPoint(24, 120));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());

    QTest::mouseDClick(m_form->LB->viewport(), Qt::LeftButton);
    QVERIFY(m_form->LB->isHidden());
    QCOMPARE(m_form->centralWidget()->size(), QSize(257, 225));
    QCOMPARE(m_form->E->pos(), QPoint(24, 120));
}

void WindowTest::longPatternWidensTheWindow()
{
    writeScores();
    const QString longWord(40, QChar(u'Ш'));
    writeWords(longWord);
    m_form->N2->trigger();
    QCOMPARE(m_form->L->text(), QString(40, '*'));
    QVERIFY(m_form->L->width() > 257 - 56);
    QCOMPARE(m_form->centralWidget()->width(), 56 + m_form->L->width());
    QCOMPARE(m_form->L->pos(), QPoint(56, 120));

    // Revealing the letters widens it further: "Ш" is wider than "*".
    const int patternWidth = m_form->centralWidget()->width();
    focusLetterBox();
    typeKey(m_form->E, u'ш');
    QCOMPARE(m_form->L->text(), longWord);
    QVERIFY(m_form->centralWidget()->width() > patternWidth);
    QCOMPARE(m_form->centralWidget()->width(), 56 + m_form->L->width());

    writeWords("КОТ");
    m_form->N2->trigger();
    QCOMPARE(m_form->L->text(), QString("***"));
    QCOMPARE(m_form->centralWidget()->size(), QSize(257, 225));
}

void WindowTest::menuCaptionsMarksAndAccelerators_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text"); // as the menu holds it, with its accelerator
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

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

    QAction *action = m_form->findChild<QAction *>(item);
    if (auto *menu = m_form->findChild<QMenu *>(item))
        action = menu->menuAction();
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(action->isEnabled());
    QVERIFY(action->isVisible());
    QVERIFY(action->shortcut().isEmpty());
    const bool hasAccelerator = text.contains('&');
    QCOMPARE(QKeySequence::mnemonic(action->text()).isEmpty(), !hasAccelerator);
}

void WindowTest::menusHoldTheirItemsInOrder()
{
    auto names = [](QWidget *menu) {
        QStringList list;
        for (QAction *action : menu->actions())
            list << (action->menu() ? action->menu()->objectName() : action->objectName());
        return list;
    };
    QCOMPARE(names(m_form->MainMenu1), QStringList({ "N1", "N5", "N24" }));
    QCOMPARE(names(m_form->N1), QStringList({ "N2", "N3", "N4" }));
    QCOMPARE(
        names(m_form->N5), QStringList({ "N6", "N7", "N10", "N12", "N8", "N9", "N11", "N20" }));
    QCOMPARE(names(m_form->N20), QStringList({ "N22", "N23" }));
    QCOMPARE(names(m_form->N24), QStringList({ "N25", "N26", "N27", "N28", "N110" }));
    for (QAction *separator : { m_form->N3, m_form->N11, m_form->N27 })
        QVERIFY(separator->isSeparator());
    QCOMPARE(m_form->menuBar(), m_form->MainMenu1);
}

void WindowTest::categoryTogglesTurnOnlyTheirOwnMark()
{
    writeWords("КОТ");
    writeScores();
    m_form->N2->trigger();
    const game::GameState before = GameState;

    QAction *categories[]
        = { m_form->N6, m_form->N7, m_form->N10, m_form->N12, m_form->N8, m_form->N9 };
    for (QAction *item : categories) {
        item->trigger();
        for (QAction *other : categories)
            QCOMPARE(other->isChecked(), other == item ? false : true);
        item->trigger();
        QVERIFY(item->isChecked());
    }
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
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("single");
    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("single again") << QStringList({ "N22" }) << true;
    QTest::newRow("until loss") << QStringList({ "N23" }) << false;
    QTest::newRow("until loss twice") << QStringList({ "N23", "N23" }) << false;
    QTest::newRow("and back") << QStringList({ "N23", "N22" }) << true;
}

void WindowTest::gameTypePairKeepsOneMark()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, single);
    for (const QString &name : clicks)
        m_form->findChild<QAction *>(name)->trigger();
    QCOMPARE(m_form->N22->isChecked(), single);
    QCOMPARE(m_form->N23->isChecked(), !single);
    QCOMPARE(GameState.GameType, std::uint8_t(1)); // until the next new game

    writeWords("КОТ");
    writeScores();
    m_form->N2->trigger();
    QCOMPARE(GameState.GameType, std::uint8_t(single ? 1 : 2));
}

void WindowTest::keysBeforeTheFirstGameAreSwallowed()
{
    focusLetterBox();
    typeText(m_form->E, "кK1");
    QCOMPARE(m_form->E->text(), QString());
    QCOMPARE(m_form->L->text(), QString());
}

void WindowTest::singleGameWonWithKeys()
{
    writeWords("КОТ");
    writeScores();
    focusLetterBox();
    m_form->N2->trigger();
    QCOMPARE(m_form->L->text(), QString("***"));
    QCOMPARE(QApplication::focusWidget(), m_form->E); // a new game leaves the focus alone

    typeKey(m_form->E, u'к');
    QCOMPARE(m_form->E->text(), QString("К"));
    QCOMPARE(m_form->L->text(), QString("К**"));
    typeKey(m_form->E, u'1'); // not a letter: swallowed, the box emptied
    QCOMPARE(m_form->E->text(), QString());
    typeKey(m_form->E, u'я'); // a miss
    QCOMPARE(m_form->E->text(), QString("Я"));
    QCOMPARE(m_form->M->lines().last(), QString("Я"));
    typeKey(m_form->E, u'О');
    typeKey(m_form->E, u'т');
    QCOMPARE(m_form->L->text(), QString("КОТ"));
    QCOMPARE(m_form->E->text(), QString("Т"));
    QVERIFY(!GameState.InGame);
    // 3 letters, 5 x (30 - 3) for the length, 10 x (6 - 1) for the misses.
    QCOMPARE(m_dir->read("1.resurs"), kSingleReset + "Noname 188\r\n");
    QCOMPARE(m_dir->read("2.resurs"), kUntilLossReset);

    typeKey(m_form->E, u'а'); // after the end every key is swallowed and the box kept
    QCOMPARE(m_form->E->text(), QString("Т"));
}

void WindowTest::untilLossRunLostByMisses()
{
    writeWords("КОТ");
    writeScores();
    m_form->LE->setText("Игрок Один");
    m_form->N23->trigger();
    focusLetterBox();
    m_form->N2->trigger();

    typeText(m_form->E, "кот"); // one word complete: the next one comes
    QCOMPARE(m_form->L->text(), QString("***"));
    QVERIFY(GameState.InGame);
    QCOMPARE(GameState.Score, std::uint8_t(1));

    const QString misses = "абвгдежзил";
    for (qsizetype i = 0; i < misses.size(); ++i) {
        typeKey(m_form->E, misses[i]);
        QCOMPARE(m_form->E->text(), misses[i].toUpper());
        QCOMPARE(m_form->M->lines().last(), misses.left(i + 1).toUpper());
    }
    QVERIFY(!GameState.InGame);
    QCOMPARE(m_form->L->text(), QString("КОТ"));
    QCOMPARE(m_dir->read("2.resurs"), kUntilLossReset + bytes("Игрок Один 1") + "\r\n");
    QCOMPARE(m_dir->read("1.resurs"), kSingleReset);

    // The whole figure stands, down to the mouth of the tenth miss.
    const QImage image = picture();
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

void WindowTest::missingWordFileShowsTheErrorAndPlayGoesOn()
{
    writeScores();
    {
        BoxCatcher catcher;
        m_form->N2->trigger();
        const SeenBox &box = catcher.box();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString("ui_window_test"));
        QCOMPARE(box.text, QString("File not found."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList({ "OK" }));
    }
    QCOMPARE(m_form->L->text(), QString());
    QVERIFY(!GameState.InGame);
    QVERIFY(m_form->isVisible());

    writeWords("КОТ");
    m_form->N2->trigger();
    QCOMPARE(m_form->L->text(), QString("***"));
    QVERIFY(GameState.InGame);
}

void WindowTest::missingScoreFileAtTheEndOfAGame()
{
    writeWords("КОТ");
    focusLetterBox();
    m_form->N2->trigger();
    typeText(m_form->E, "ко");
    {
        BoxCatcher catcher;
        typeKey(m_form->E, u'т');
        QVERIFY(catcher.box().seen);
        QCOMPARE(catcher.box().text, QString("File not found."));
        QCOMPARE(catcher.box().icon, QMessageBox::Critical);
    }
    QVERIFY(!m_dir->exists("1.resurs"));
    // The failing key press went no further: the label and the box are as before it.
    QCOMPARE(m_form->L->text(), QString("КО*"));
    QCOMPARE(m_form->E->text(), QString("О"));
    QVERIFY(!GameState.InGame);

    writeScores();
    m_form->N2->trigger();
    typeText(m_form->E, "кот");
    QCOMPARE(m_dir->read("1.resurs"), kSingleReset + "Noname 198\r\n");
}

void WindowTest::missingScoreFileToShow()
{
    m_dir->write("2.resurs", kUntilLossReset);
    m_form->N26->trigger();
    QVERIFY(m_form->LB->isVisible());
    {
        BoxCatcher catcher;
        m_form->N25->trigger();
        const SeenBox &box = catcher.box();
        QVERIFY(box.seen);
        const QString prefix = "Cannot open file \""
            + QString::fromStdString(m_dir->path().string()) + "/1.resurs\". ";
        QVERIFY2(box.text.startsWith(prefix), qPrintable(box.text));
        QVERIFY(box.text.size() > prefix.size() + 1);
        QVERIFY(box.text.endsWith('.'));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons.size(), 1);
    }
    // The list goes on showing the other file.
    QVERIFY(m_form->LB->isVisible());
    QCOMPARE(m_form->LB->lines(), std::vector<std::string>({ "Velmorin 4" }));
}

void WindowTest::scoreListShowsLinesAndClosesOnDoubleClick()
{
    m_dir->write("1.resurs", kSingleReset + bytes("Игрок 5") + "\r\n\r\nLast");
    m_form->N25->trigger();
    QAbstractItemModel *model = m_form->LB->model();
    QCOMPARE(model->rowCount(), 4);
    const QStringList expected = { "Velmorin 40", "Игрок 5", "", "Last" };
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model->index(row, 0).data().toString(), expected[row]);
    QCOMPARE(m_form->LB->sizeHintForRow(0), 16);
    QCOMPARE(m_form->LB->visualRect(model->index(1, 0)).top(), 16);

    // The list takes the focus at the click; hidden, it leaves it to no other control.
    QTest::mouseClick(m_form->LB->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(QApplication::focusWidget(), m_form->LB);
    QTest::mouseDClick(m_form->LB->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    QVERIFY(m_form->LB->isHidden());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), nullptr);

    // Resetting while the list is away; shown again, it holds the new content.
    m_form->N28->trigger();
    QCOMPARE(m_dir->read("1.resurs"), kSingleReset);
    m_dir->write("2.resurs", "x");
    m_form->N110->trigger();
    QCOMPARE(m_dir->read("2.resurs"), kUntilLossReset);
    m_form->N25->trigger();
    QCOMPARE(model->rowCount(), 1);
}

void WindowTest::pictureShowsGallowsAndFigure()
{
    writeWords("КОТ");
    writeScores();
    focusLetterBox();
    m_form->N2->trigger();

    QImage image = picture();
    const QPoint gallows[] = { { 80, 100 }, { 109, 100 }, { 95, 99 }, { 95, 50 }, { 95, 10 },
        { 70, 10 }, { 50, 11 }, { 50, 19 } };
    for (QPoint p : gallows)
        QVERIFY2(isBlack(image, p.x(), p.y()), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(isWhite(image, 111, 100)); // past the end of the base
    QVERIFY(isWhite(image, 45, 30)); // no head yet

    typeText(m_form->E, "аб");
    image = picture();
    QVERIFY(isBlack(image, 40, 30)); // the head's left edge
    QVERIFY(isBlack(image, 59, 30)); // and its right one, inside its box
    QVERIFY(isWhite(image, 61, 30));
    QCOMPARE(image.pixel(50, 30), m_form->palette().color(QPalette::Button).rgb()); // filled
    QVERIFY(isBlack(image, 50, 55)); // the body
    QVERIFY(isWhite(image, 42, 90)); // no leg yet

    // A new game takes the figure away and draws the gallows again.
    m_form->N2->trigger();
    image = picture();
    QVERIFY(isWhite(image, 40, 30));
    QVERIFY(isWhite(image, 50, 55));
    QVERIFY(isBlack(image, 95, 50));
}

void WindowTest::pictureSurvivesTheScoreList()
{
    writeWords("КОТ");
    writeScores();
    focusLetterBox();
    m_form->N2->trigger();
    typeText(m_form->E, "аб");

    m_form->N25->trigger();
    QVERIFY(m_form->LB->isVisible());
    QVERIFY(!isBlack(m_form->centralWidget()->grab(m_form->S->geometry()).toImage(), 95, 50));
    m_form->LBClick(m_form->LB);
    QVERIFY(m_form->LB->isHidden());
    QApplication::processEvents();
    m_form->repaint();

    const QImage image = picture();
    QVERIFY(isBlack(image, 95, 50)); // gallows
    QVERIFY(isBlack(image, 40, 30)); // head
    QVERIFY(isBlack(image, 50, 55)); // body

    // A later miss adds to what stands.
    typeKey(m_form->E, u'в');
    QVERIFY(isBlack(picture(), 45, 85)); // the first leg
    QVERIFY(isBlack(picture(), 40, 30));
}

void WindowTest::millionLineScoreFileShowsInAboutASecond()
{
    {
        std::ofstream out(m_dir->path() / "1.resurs", std::ios::binary);
        const std::string line = bytes("Игрок ") + "123\r\n";
        for (int i = 0; i < 1'000'000; ++i)
            out << line;
    }
    QElapsedTimer timer;
    timer.start();
    m_form->N25->trigger();
    m_form->repaint();
    QApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    qInfo("a million lines shown in %lld ms", elapsed);
    QCOMPARE(m_form->LB->model()->rowCount(), 1'000'000);
    QCOMPARE(m_form->LB->model()->index(999'999, 0).data().toString(), QString("Игрок 123"));
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));

    // Scrolling to the end must not lay out every row on the way.
    timer.restart();
    m_form->LB->scrollToBottom();
    m_form->repaint();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void WindowTest::exitClosesTheWindow()
{
    writeWords("КОТ");
    writeScores();
    m_form->N2->trigger();
    m_form->N4->trigger();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_dir->read("1.resurs"), kSingleReset);
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
