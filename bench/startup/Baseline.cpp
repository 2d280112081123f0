// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the smallest Qt Widgets program with what the game's
// window shows at start (a menu bar, a label, two line edits, a hidden list) and the same
// client area, 257 x 225 below the menu bar. Nothing tuned.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Игра"))->addAction(QStringLiteral("Новая"));
    auto *client = new QWidget;
    client->setFixedSize(257, 225);
    auto *label = new QLabel(client);
    label->move(56, 120);
    auto *letter = new QLineEdit(client);
    letter->setGeometry(24, 120, 25, 21);
    auto *name = new QLineEdit(QStringLiteral("Noname"), client);
    name->setGeometry(0, 176, 257, 21);
    auto *list = new QListWidget(client);
    list->setGeometry(0, 0, 545, 225);
    list->hide();
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
