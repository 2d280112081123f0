// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started from its file as a player may start it.
#include "TempDir.h"

#include <QProcess>
#include <QTest>

#include <sys/resource.h>

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void commandLineIsNotRead();
};

void ProgramTest::commandLineIsNotRead()
{
    const testing_support::TempDir dir;
    QProcess game;
    game.setProgram(QStringLiteral(VISELITSA_PROGRAM));
    // An option naming a window system that does not exist: a program that passed its command
    // line on to the toolkit would end at once instead of showing its window.
    game.setArguments({ "-platform", "nosuchplatform" });
    game.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    game.setChildProcessModifier([] {
        const rlimit noCore {};
        ::setrlimit(RLIMIT_CORE, &noCore);
    });
    game.start();
    QVERIFY(game.waitForStarted());
    const bool ended = game.waitForFinished(1500);
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    QVERIFY2(!ended, game.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
