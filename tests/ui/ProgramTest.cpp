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
    void noWindowSystemIsAPlainFailure_data();
    void noWindowSystemIsAPlainFailure();
};

namespace {

void noCoreDump()
{
    const rlimit noCore {};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

} // namespace

void ProgramTest::commandLineIsNotRead()
{
    const testing_support::TempDir dir;
    QProcess game;
    game.setProgram(QStringLiteral(VISELITSA_PROGRAM));
    // An option naming a window system that does not exist: a program that passed its command
    // line on to the toolkit would end at once instead of showing its window.
    game.setArguments({ "-platform", "nosuchplatform" });
    game.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    game.setChildProcessModifier(noCoreDump);
    game.start();
    QVERIFY(game.waitForStarted());
    const bool ended = game.waitForFinished(1500);
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    QVERIFY2(!ended, game.readAllStandardError().constData());
}

// Started where no window can be shown, the game ends as a failed program does, with Qt's
// reason on stderr and status 1, not with an abort and a core dump.
void ProgramTest::noWindowSystemIsAPlainFailure_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("no display at all") << QStringList {};
    // A display number nobody serves.
    QTest::newRow("a display that is not there") << QStringList { "DISPLAY=:65001" };
    QTest::newRow("Wayland chosen, no compositor") << QStringList { "QT_QPA_PLATFORM=wayland" };
}

void ProgramTest::noWindowSystemIsAPlainFailure()
{
    QFETCH(QStringList, settings);
    const testing_support::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    QProcess game;
    game.setProgram(QStringLiteral(VISELITSA_PROGRAM));
    game.setWorkingDirectory(folder);
    // Nothing of this session's display may reach the game: an empty runtime folder holds no
    // Wayland socket either.
    QStringList environment { "PATH=/usr/bin:/bin", "HOME=" + folder, "XDG_RUNTIME_DIR=" + folder };
    environment += settings;
    game.setEnvironment(environment);
    game.setChildProcessModifier(noCoreDump);
    game.start();
    QVERIFY(game.waitForStarted());
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished();
        QFAIL("the game did not end");
    }
    const QByteArray err = game.readAllStandardError();
    QVERIFY2(game.exitStatus() == QProcess::NormalExit, err.constData());
    QCOMPARE(game.exitCode(), 1);
    QVERIFY2(err.contains("platform plugin"), err.constData());
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
