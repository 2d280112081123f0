// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Announcements.h"
#include "ErrorBox.h"

#include "ui/widgets/Announcer.h"
#include "ui/widgets/AutoSize.h"
#include "ui/widgets/DesignDensity.h"
#include "ui/widgets/FixedSize.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/GameText.h"
#include "ui/widgets/MenuAccelerators.h"
#include "ui/widgets/ScoreLines.h"
#include "ui/widgets/WindowPlace.h"
#include "ui/widgets/WindowTitle.h"

#include "facts/GameFiles.h"
#include "facts/GameType.h"
#include "scores/Scores.h"

#include <QCloseEvent>

#include <algorithm>
#include <utility>

TForm1 *Form1 = nullptr;
game::GameState GameState;

namespace {
// Where the window stands on the screen: its outer top-left corner.
constexpr QPoint kPosition(206, 87);
// The first piece of a pattern handed to the label: thousands of pixels in its font (a star
// alone is several wide), past the width of the screens of almost any desk.
constexpr std::size_t kLabelPiece = 4096;
} // namespace

TForm1::Form::Form(QMainWindow *window)
{
    // Before any widget exists, so that the accessibility bridge never meets the notice first.
    ui::Announcer::installAccessibleFactory();
    setupUi(window);
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_form(this)
{
    // A fixed border with an empty title bar that the desktop may close (on Wayland no title
    // bar: Qt's own would show buttons), at the one size that the automatic size gives.
    const auto hold = ui::FixedSize::holdForPlatform();
    setWindowFlags(ui::FixedSize::windowFlags(hold));
    m_fixedSize = new ui::FixedSize(this, hold);
    ui::clearTitleBarText(this);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    ui::applyFormFonts(this);
    ui::applyDesignDensity(this);
    // The menu bar keeps the system's menu font rather than the window's.
    MainMenu1->setFont(QApplication::font(MainMenu1));
    ui::assignAccelerators(MainMenu1);

    move(kPosition);
    m_place = new ui::WindowPlace(this, kPosition);
    m_autoSize = new ui::AutoSize(centralWidget(), [this](QSize size) { fitClient(size); });
    m_autoSize->fit();
    LE->setFocus();

    m_announcer = new ui::Announcer(this);
    bindEvents();
    ui::showBusyWhileFilesWait();
}

// Every event that the game handles, bound to its handler in this one place.
void TForm1::bindEvents()
{
    using Click = void (TForm1::*)(QObject *);
    // Named fields rather than a structured binding, which clang 14 cannot capture in a lambda.
    struct Binding
    {
        QAction *item;
        Click handler;
    };
    const Binding clicks[] = {
        { N2, &TForm1::N2Click },
        { N4, &TForm1::N4Click },
        { N6, &TForm1::N6Click },
        { N7, &TForm1::N7Click },
        { N10, &TForm1::N10Click },
        { N12, &TForm1::N12Click },
        { N8, &TForm1::N8Click },
        { N9, &TForm1::N9Click },
        { N22, &TForm1::N22Click },
        { N23, &TForm1::N23Click },
        { N25, &TForm1::N25Click },
        { N26, &TForm1::N26Click },
        { N28, &TForm1::N28Click },
        { N110, &TForm1::N110Click },
    };
    for (const Binding &click : clicks) {
        connect(click.item, &QAction::triggered, this, [this, click] {
            if (ui::dispatch(this, [&] { (this->*click.handler)(click.item); }))
                announceClick(click.item);
        });
    }
    E->setKeyHook([this](std::uint8_t &key) {
        // A character whose handler failed is not entered; the error box speaks for it.
        if (!ui::dispatch(this, [&] { EKeyPress(E, key); })) {
            key = 0;
            return;
        }
        // The texts are built only for a screen reader that listens.
        if (m_announcer->listening())
            m_announcer->say(ui::keyAnnouncement(m_keyOutcome, ::GameState));
    });
    // A hidden list cannot keep the focus: closed by the double click, it gives the focus back,
    // or the keys would reach no control.
    connect(LB, &ui::ScoreList::doubleClickedAnywhere, this, [this] {
        if (!ui::dispatch(this, [&] { LBClick(LB); }))
            return;
        m_announcer->say(ui::scoreListClosedAnnouncement());
        LB->returnFocus();
    });
    // The keys close the list as the double click does, for players without a mouse, who
    // then go on where they were too.
    connect(LB, &ui::ScoreList::closeKeyPressed, this, [this] {
        if (!ui::dispatch(this, [&] { LBClick(LB); }))
            return;
        m_announcer->say(ui::scoreListClosedAnnouncement());
        LB->returnFocus();
    });
}

// The menu items whose effect does not show in a control that the screen reader follows.
void TForm1::announceClick(const QAction *item)
{
    if (!m_announcer->listening())
        return;
    const auto gameType = item == N25 || item == N28 ? facts::kSingleGame : facts::kUntilLossGame;
    if (item == N2)
        m_announcer->say(ui::newGameAnnouncement(::GameState));
    else if (item == N25 || item == N26)
        m_announcer->say(ui::scoreListAnnouncement(gameType, LB->lines()));
    else if (item == N28 || item == N110)
        m_announcer->say(ui::scoreResetAnnouncement(gameType));
}

void TForm1::fitClient(QSize clientSize)
{
    centralWidget()->setFixedSize(clientSize);
    // The client area starts where the menu bar ends. On a screen of a fractional scale a bar
    // of a whole number of pixels may end inside a device pixel, and the client area's first
    // row of device pixels is then shared with the bar: the picture's outline lost its top row
    // under it. The bar is made just high enough to end on a device pixel's edge.
    const int menuHeight = ui::onDevicePixelEdge(MainMenu1->hasHeightForWidth()
            ? MainMenu1->heightForWidth(clientSize.width())
            : MainMenu1->sizeHint().height(),
        devicePixelRatioF());
    if (MainMenu1->minimumHeight() != menuHeight || MainMenu1->maximumHeight() != menuHeight)
        MainMenu1->setFixedHeight(menuHeight);
    m_fixedSize->setSize(QSize(clientSize.width(), clientSize.height() + menuHeight));
    m_place->apply();
}

game::Context TForm1::context()
{
    return { ::GameState, *this, m_random };
}

// Handlers

void TForm1::EKeyPress(QObject *, std::uint8_t &Key)
{
    m_keyOutcome = game::keyPress(context(), Key);
}

void TForm1::LBClick(QObject *)
{
    LB->clear();
    m_listedScoreFile = 0;
    LB->hide();
}

void TForm1::N4Click(QObject *)
{
    close();
}

// Qt turns a checkable item's mark over as it reports the click, and for a category that is the
// whole toggle. Of the game-type pair the clicked item ends marked and the other one not, so a
// click on the item that carries the mark changes nothing.
void TForm1::markClicked(QAction *item)
{
    if (item == N22 || item == N23) {
        N22->setChecked(item == N22);
        N23->setChecked(item == N23);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close from the desktop while a handler waits for a score file: handled once the handler
    // is done, so that the lines it is writing are not written again from here.
    if (ui::waitingForAFile()) {
        event->ignore();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Closes in any case; a score that still cannot be written is named in the box first.
    ui::dispatch(this, [] { ::GameState.KeptLines.writeBeforeExit(); });
    QMainWindow::closeEvent(event);
}

void TForm1::N6Click(QObject *)
{
    markClicked(N6);
}
void TForm1::N7Click(QObject *)
{
    markClicked(N7);
}
void TForm1::N10Click(QObject *)
{
    markClicked(N10);
}
void TForm1::N12Click(QObject *)
{
    markClicked(N12);
}
void TForm1::N8Click(QObject *)
{
    markClicked(N8);
}
void TForm1::N9Click(QObject *)
{
    markClicked(N9);
}
void TForm1::N22Click(QObject *)
{
    markClicked(N22);
}
void TForm1::N23Click(QObject *)
{
    markClicked(N23);
}

void TForm1::N28Click(QObject *)
{
    scores::resetScoreFile(facts::kSingleGame);
    reloadScoreList(facts::kSingleGame);
}
void TForm1::N110Click(QObject *)
{
    scores::resetScoreFile(facts::kUntilLossGame);
    reloadScoreList(facts::kUntilLossGame);
}

void TForm1::N25Click(QObject *)
{
    showScoreFile(facts::kSingleGame);
}

void TForm1::N26Click(QObject *)
{
    showScoreFile(facts::kUntilLossGame);
}

void TForm1::showScoreFile(int gameType)
{
    LB->setLines(
        scores::loadScoreLines(facts::scoreFileName(gameType), ui::ScoreLines::kShownChars));
    m_listedScoreFile = gameType;
    LB->show();
}

// A list in sight of the file just reset would show lines that the file no longer holds.
void TForm1::reloadScoreList(int gameType)
{
    if (!LB->isHidden() && m_listedScoreFile == gameType)
        showScoreFile(gameType);
}

void TForm1::N2Click(QObject *)
{
    game::newGame(context());
}

// Window operations

void TForm1::setLabel(std::string_view text)
{
    // The label shows no more than reaches across the screens, so a long pattern is converted
    // only that far (the game keeps all of it): a first piece, and more only while what was
    // handed over still ends short of the screens' edge (narrow screens of many, or characters
    // that advance by nothing). A pattern of a MiB then costs a few thousand characters, not a
    // MiB of conversion and copying at every key.
    std::size_t take = std::min(text.size(), kLabelPiece);
    for (;;) {
        L->setText(ui::toUnicode(text.substr(0, take)));
        if (take == text.size() || L->reachesPastScreens())
            return;
        take = std::min(text.size(), take * 8);
    }
}

void TForm1::addMemoLine(std::string_view line)
{
    M->addLine(ui::toUnicode(line.substr(0, line.find('\0'))));
}

void TForm1::clearMemo()
{
    M->clear();
}

void TForm1::clearPicture()
{
    PB->clear();
    S->repaint();
}

void TForm1::moveTo(int x, int y)
{
    PB->moveTo(x, y);
}
void TForm1::lineTo(int x, int y)
{
    PB->lineTo(x, y);
}
void TForm1::ellipse(int x1, int y1, int x2, int y2)
{
    PB->ellipse(x1, y1, x2, y2);
}

void TForm1::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    PB->arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

std::string TForm1::editText()
{
    return ui::toWindows1251(E->text());
}
void TForm1::clearEdit()
{
    E->clear();
}
std::string TForm1::nameText()
{
    return ui::toWindows1251(LE->text());
}
void TForm1::hideScoreList()
{
    const bool shown = !LB->isHidden();
    LB->hide();
    // The list held the focus while it showed; the game goes on where the player was.
    if (shown)
        LB->returnFocus();
}

bool TForm1::checked(game::Mark item)
{
    switch (item) {
    case game::Mark::N6:
        return N6->isChecked();
    case game::Mark::N7:
        return N7->isChecked();
    case game::Mark::N10:
        return N10->isChecked();
    case game::Mark::N12:
        return N12->isChecked();
    case game::Mark::N8:
        return N8->isChecked();
    case game::Mark::N9:
        return N9->isChecked();
    case game::Mark::N22:
        return N22->isChecked();
    }
    return false;
}
