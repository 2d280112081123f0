// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolkitStartUp.h"

#include <QtGlobal>

#include <cstdlib>

namespace ui {

namespace {

QtMessageHandler previousHandler = nullptr;

void failedStartUp(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    previousHandler(QtCriticalMsg, context, message);
    // _Exit: the toolkit is half built, so no exit handler or static destructor may run.
    std::_Exit(1);
}

} // namespace

void beginToolkitStartUp()
{
    previousHandler = qInstallMessageHandler(failedStartUp);
}

void endToolkitStartUp()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace ui
