// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureBox.h"

#include "ui/widgets/ToolkitStartUp.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace launcher {

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Without a display QApplication would abort; the offscreen and minimal platforms would hold
// a box nobody can see and never return.
bool canShowBox()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform
        && (std::strncmp(platform, "offscreen", 9) == 0
            || std::strncmp(platform, "minimal", 7) == 0))
        return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

void reportFailure(const std::string &message, int argc, char **argv)
{
    std::fprintf(stderr, "viselitsa: %s\n", message.c_str());
    std::fflush(stderr);
    if (!canShowBox())
        return;
    // A display that is set but cannot be reached ends here with status 1 as well.
    ui::beginToolkitStartUp();
    QApplication app(argc, argv);
    ui::endToolkitStartUp();
    QMessageBox::critical(nullptr, QStringLiteral("Виселица"),
        QStringLiteral("Игру не удалось запустить.\n\n") + QString::fromUtf8(message.c_str()));
}

} // namespace launcher
