// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "WindowIcon.h"

#include "ui/widgets/DesktopStyle.h"
#include "ui/widgets/ToolkitStartUp.h"

#include "platform/Error.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The game plays in the folder it was started in; should that folder be deleted while the
    // game runs, the error box still names it by its full path.
    platform::rememberWorkingFolder();
    game::startUp(GameState);

    // The game takes no options, the toolkit's own (-platform, -style, -reverse ...) included:
    // the toolkit is given the program's name alone.
    char name[] = "viselitsa";
    char *program[] = { argc > 0 && argv[0] ? argv[0] : name, nullptr };
    int programCount = 1;
    ui::beginToolkitStartUp();
    QApplication application(programCount, program);
    ui::endToolkitStartUp();
    // Docks and task switchers find the desktop entry by this name (under Wayland it is the
    // window's app id; under X11 the entry's StartupWMClass names the window's class).
    QGuiApplication::setDesktopFileName(QStringLiteral(VISELITSA_APP_ID));
    // Before any widget exists, so that none is made under another style.
    QApplication::setStyle(new ui::DesktopStyle);
    QApplication::setWindowIcon(ui::windowIcon());

    Form1 = new TForm1;
    Form1->show();
    const int status = application.exec();

    delete Form1;
    Form1 = nullptr;
    game::shutDown(GameState);
    // On Wayland, Qt 6.4 at times waits for good on its event thread while it takes the
    // connection down, and the game, its window closed, never ended. With nothing of the game's
    // left to do, it ends without that teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
