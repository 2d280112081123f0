#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    game::startUp(GameState);

    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/viselitsa.png")));

    Form1 = new TForm1;
    Form1->show();
    const int status = application.exec();

    delete Form1;
    Form1 = nullptr;
    game::shutDown(GameState);
    return status;
}
