// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/KeyPress.h"
#include "game/NewGame.h"
#include "platform/Random.h"

#include "ui/widgets/FitLabel.h"
#include "ui/widgets/LetterBox.h"
#include "ui/widgets/LineMemo.h"
#include "ui/widgets/PaintBox.h"
#include "ui/widgets/ScoreList.h"
#include "ui/widgets/Shape.h"

#include "ui_Unit1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdint>

namespace ui {
class Announcer;
class AutoSize;
class WindowPlace;
class FixedSize;
} // namespace ui

// The main window. Its components come from the form (Unit1.ui) under their short names; its
// handlers are the game's entry points, each entered through the one dispatch point that shows
// the error box. The game rules see the window only as a game::GameWindow.
//
// The components, in the order in which the class declares them:
//
//   MainMenu1  the menu bar, with the menus N1 «Игра», N5 «Слова» and N24 «Счет»
//   E          the letter box: each character typed into it goes to EKeyPress first
//   L          the pattern label: the word as stars and found letters, all of it after a game
//   S          the picture's white square with its black outline
//   N1         the menu «Игра»
//   N2         the menu item «Новая»: a new game (N2Click)
//   N3         the separator in «Игра»
//   N4         the menu item «Выход»: the window closes and the game ends (N4Click)
//   N5         the menu «Слова»
//   N6         the menu item «Города»: category 1 on or off (N6Click)
//   N7         the menu item «Животные»: category 2 (N7Click)
//   N10        the menu item «Предметы»: category 3 (N10Click)
//   N12        the menu item «Фильмы»: category 4 (N12Click)
//   N8         the menu item «Растения»: category 5 (N8Click)
//   N9         the menu item «Техника»: category 6 (N9Click)
//   N20        the submenu «тип игры» at the foot of «Слова»
//   N22        the menu item «одинарный»: the single game (N22Click)
//   N23        the menu item «до проигрыша»: the until-loss game (N23Click)
//   N24        the menu «Счет»
//   N25        the menu item «Одинарная игра»: the list of score file 1 (N25Click)
//   N26        the menu item «До проигрыша»: the list of score file 2 (N26Click)
//   PB         the paint box over S, which the gallows and the figure are drawn on
//   M          the wrong-letter memo, disabled: the letters missed, in one line
//   N27        the separator in «Счет»
//   N28        the menu item «Обнулить счет 1»: score file 1 reset (N28Click)
//   N110       the menu item «Обнулить счет 2»: score file 2 reset (N110Click)
//   LE         the name box, «Noname» at start: the name in a result line
//   LB         the score list over the whole window, closed by a double click (LBClick)
//   N11        the separator in «Слова», above «тип игры»
//   LELabel    the caption «Имя» above LE
class TForm1 : public QMainWindow, public game::GameWindow
{
    Q_OBJECT

    // The form as Unit1.ui describes it, built first: every component below is its own. The
    // window names them again in an order of its own (the generated form lists its menu items
    // first).
    struct Form : Ui::TForm1
    {
        explicit Form(QMainWindow *window);
    };
    Form m_form;

public:
    explicit TForm1(QWidget *parent = nullptr);

    QMenuBar *const MainMenu1 = m_form.MainMenu1;
    ui::LetterBox *const E = m_form.E;
    ui::FitLabel *const L = m_form.L;
    ui::Shape *const S = m_form.S;
    QMenu *const N1 = m_form.N1;
    QAction *const N2 = m_form.N2;
    QAction *const N3 = m_form.N3;
    QAction *const N4 = m_form.N4;
    QMenu *const N5 = m_form.N5;
    QAction *const N6 = m_form.N6;
    QAction *const N7 = m_form.N7;
    QAction *const N10 = m_form.N10;
    QAction *const N12 = m_form.N12;
    QAction *const N8 = m_form.N8;
    QAction *const N9 = m_form.N9;
    QMenu *const N20 = m_form.N20;
    QAction *const N22 = m_form.N22;
    QAction *const N23 = m_form.N23;
    QMenu *const N24 = m_form.N24;
    QAction *const N25 = m_form.N25;
    QAction *const N26 = m_form.N26;
    ui::PaintBox *const PB = m_form.PB;
    ui::LineMemo *const M = m_form.M;
    QAction *const N27 = m_form.N27;
    QAction *const N28 = m_form.N28;
    QAction *const N110 = m_form.N110;
    QLineEdit *const LE = m_form.LE;
    ui::ScoreList *const LB = m_form.LB;
    QAction *const N11 = m_form.N11;
    QLabel *const LELabel = m_form.LELabel;

    void EKeyPress(QObject *Sender, std::uint8_t &Key);
    void LBClick(QObject *Sender);
    void N4Click(QObject *Sender);
    void N6Click(QObject *Sender);
    void N7Click(QObject *Sender);
    void N10Click(QObject *Sender);
    void N12Click(QObject *Sender);
    void N8Click(QObject *Sender);
    void N9Click(QObject *Sender);
    void N22Click(QObject *Sender);
    void N23Click(QObject *Sender);
    void N28Click(QObject *Sender);
    void N110Click(QObject *Sender);
    void N25Click(QObject *Sender);
    void N26Click(QObject *Sender);
    void N2Click(QObject *Sender);

    // The window operations of the game rules.
    void setLabel(std::string_view text) override;
    void addMemoLine(std::string_view line) override;
    void clearMemo() override;
    void clearPicture() override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    std::string editText() override;
    void clearEdit() override;
    std::string nameText() override;
    void hideScoreList() override;
    bool checked(game::Mark item) override;

    // What the screen reader is told after each event.
    ui::Announcer *announcer() const { return m_announcer; }

protected:
    // «Выход» and the desktop's close alike: the scores not yet written get a last try.
    void closeEvent(QCloseEvent *event) override;

private:
    void bindEvents();
    void fitClient(QSize clientSize);
    game::Context context();
    void announceClick(const QAction *item);
    void markClicked(QAction *item);
    void showScoreFile(int gameType);
    void reloadScoreList(int gameType);

    platform::ClockRandom m_random;
    ui::AutoSize *m_autoSize = nullptr;
    ui::WindowPlace *m_place = nullptr;
    ui::FixedSize *m_fixedSize = nullptr;
    ui::Announcer *m_announcer = nullptr;
    // What the last key that ran to its end did, for the screen reader.
    game::KeyOutcome m_keyOutcome;
    // The game type whose score file the list holds, 0 when it holds none.
    int m_listedScoreFile = 0;
};

// The one main window and the game's state beside it.
extern TForm1 *Form1;
extern game::GameState GameState;
