// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include "ui/widgets/GameText.h"

#include "platform/Error.h"
#include "platform/TextFile.h"
#include "scores/Scores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <new>
#include <stdexcept>
#include <vector>

namespace ui {

QString applicationTitle(const QString &programFile)
{
    QString name = QFileInfo(programFile).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

std::string boxMessage(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

void showErrorBox(QWidget *parent, const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), hostText(boxMessage(message)),
        QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string errorMessage(const std::exception &error)
{
    // The game's own errors carry their message. The library's allocation failures carry only
    // the name of their class ("std::bad_alloc"), which tells a player nothing; a string asked
    // to outgrow its largest size is the same failure.
    // The scores given up name the players, whose names are game bytes, not host text.
    if (const auto *notSaved = dynamic_cast<const scores::NotSaved *>(&error)) {
        std::vector<std::string> shown;
        for (const std::string &line : notSaved->lines())
            shown.push_back(toUnicode(line).toStdString());
        return scores::NotSaved::message(shown, notSaved->reason());
    }
    if (dynamic_cast<const platform::Error *>(&error))
        return error.what();
    if (dynamic_cast<const std::bad_alloc *>(&error)
        || dynamic_cast<const std::length_error *>(&error))
        return "Out of memory";
    if (dynamic_cast<const std::runtime_error *>(&error))
        return error.what(); // system errors and the like: a sentence, not a class name
    return "Internal error";
}

namespace {
bool fileWait = false;
} // namespace

bool waitingForAFile()
{
    return fileWait;
}

void showBusyWhileFilesWait()
{
    platform::setLockWaitHook([](bool waiting) {
        fileWait = waiting;
        if (!waiting) {
            QApplication::restoreOverrideCursor();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait runs inside a handler, where the event loop would show the cursor only
        // afterwards. No input is taken meanwhile: no other handler can run inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

bool dispatch(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        showErrorBox(parent, errorMessage(error));
    }
    return false;
}

} // namespace ui
