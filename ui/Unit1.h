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
class TForm1 : public QMainWindow, public game::GameWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The components, in the form's own order of declaration; the window owns them all.
    QMenuBar *MainMenu1;
    ui::LetterBox *E;
    ui::FitLabel *L;
    ui::Shape *S;
    QMenu *N1;
    QAction *N2;
    QAction *N3;
    QAction *N4;
    QMenu *N5;
    QAction *N6;
    QAction *N7;
    QAction *N10;
    QAction *N12;
    QAction *N8;
    QAction *N9;
    QMenu *N20;
    QAction *N22;
    QAction *N23;
    QMenu *N24;
    QAction *N25;
    QAction *N26;
    ui::PaintBox *PB;
    ui::LineMemo *M;
    QAction *N27;
    QAction *N28;
    QAction *N110;
    QLineEdit *LE;
    ui::ScoreList *LB;
    QAction *N11;
    // The caption that belongs to LE.
    QLabel *LELabel;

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
    void showScoreFile(int gameType);
    void reloadScoreList(int gameType);

    platform::ClockRandom m_random;
    ui::AutoSize *m_autoSize = nullptr;
    ui::WindowPlace *m_place = nullptr;
    ui::FixedSize *m_fixedSize = nullptr;
    ui::Announcer *m_announcer = nullptr;
    // What the last key that ran to its end did, for the screen reader.
    game::KeyOutcome m_keyOutcome;
    // The score file whose lines the list holds: 1 or 2, 0 when it holds none.
    int m_listedScoreFile = 0;
};

// The one main window and the game's state beside it.
extern TForm1 *Form1;
extern game::GameState GameState;
