// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"

#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace testing_support {

// Brings up the real main window for a test and takes it down again. setUp makes the folder, then
// the game state, then the window, and tearDown undoes them in reverse. FormTest runs the pair
// around each test function through Qt Test's init and cleanup slots.
bool FormFixture::setUp()
{
    m_dir = std::make_unique<TempDir>();
    GameState = game::GameState {};
    game::startUp(GameState);
    m_form = new TForm1;
    Form1 = m_form;
    m_form->show();
    // Showing and activating take effect later, through events; without the waits, keys could be
    // sent before any widget has the focus.
    if (!QTest::qWaitForWindowExposed(m_form))
        return false;
    m_form->activateWindow();
    return QTest::qWaitForWindowActive(m_form);
}

void FormFixture::tearDown()
{
    delete m_form;
    m_form = Form1 = nullptr;
    game::shutDown(GameState);
    m_dir.reset();
}

void FormFixture::writeWords(const QString &word) const
{
    writeWordFiles(m_dir->path(), cp(word) + "\r\n");
}

void FormFixture::writeScores() const
{
    writeScoreFiles(m_dir->path());
}

bool FormFixture::focusLetterBox() const
{
    // The hidden list is passed over, so the letter box comes next after the name box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == m_form->E;
}

QImage FormFixture::picture() const
{
    return m_form->centralWidget()->grab(m_form->S->geometry()).toImage();
}

void FormTest::init()
{
    QVERIFY(m_fx.setUp());
}

void FormTest::cleanup()
{
    m_fx.tearDown();
}

bool useOffscreenScreens(const QTemporaryDir &folder, const char *screens)
{
    QFile config(folder.filePath("screens.json"));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly))
        return false;
    config.write(QByteArray(R"({ "screens": )") + screens + " }\n");
    // Closing writes the buffered text out before Qt reads the file.
    config.close();
    // Qt reads this variable when the application object is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
}

} // namespace testing_support
