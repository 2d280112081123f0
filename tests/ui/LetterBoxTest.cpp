// SPDX-License-Identifier: GPL-3.0-or-later
// The letter box hands every typed character to its listener as one Windows-1251 byte before it
// takes it, takes what the listener leaves, and lets nothing else put text into it.

#include "ui/widgets/LetterBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <vector>

using Bytes = std::vector<int>;
Q_DECLARE_METATYPE(Bytes)

namespace {
int inputMethodResets = 0;
}

// The offscreen platform has no input method to reset. This stand-in for the toolkit's own
// (the program's definition comes before the library's) counts the resets that the box asks
// for: under a real input method each one throws away what it is composing.
void QInputMethod::reset()
{
    ++inputMethodResets;
}

class LetterBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysReachTheListenerAsBytes_data();
    void keysReachTheListenerAsBytes();
    void theListenerDecidesWhatIsEntered_data();
    void theListenerDecidesWhatIsEntered();
    void keysThatTypeNoCharacterKeepTheirMeaning();
    void pasteAndDropsAreClosed();
    void inputMethodCommitsGoThroughTheListener();
    void compositionGoesOnWhileTheBoxEmptiesItself();
    void emptiedAtEveryKeyTheBoxKeepsNoHistory();

private:
    ui::LetterBox *m_box = nullptr;
    Bytes m_offered;
    std::function<void(std::uint8_t &)> m_policy;
};

void LetterBoxTest::init()
{
    m_box = new ui::LetterBox;
    m_offered.clear();
    m_policy = [](std::uint8_t &) { /* every key as it is */ };
    m_box->setKeyHook([this](std::uint8_t &key) {
        m_offered.push_back(key);
        m_policy(key);
    });
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void LetterBoxTest::cleanup()
{
    delete m_box;
    m_box = nullptr;
}

void LetterBoxTest::keysReachTheListenerAsBytes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Bytes>("offered");

    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("latin") << int(Qt::Key_K) << "k" << none << Bytes { 'k' };
    QTest::newRow("cyrillic lower") << 0x0410 << "а" << none << Bytes { 0xE0 };
    QTest::newRow("cyrillic upper")
        << 0x042F << "Я" << Qt::KeyboardModifiers(Qt::ShiftModifier) << Bytes { 0xDF };
    QTest::newRow("yo") << 0x0401 << "ё" << none << Bytes { 0xB8 };
    QTest::newRow("no windows-1251 form") << 0x00C9 << "é" << none << Bytes { '?' };
    QTest::newRow("space") << int(Qt::Key_Space) << " " << none << Bytes { ' ' };
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << Bytes { 0x08 };
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << none << Bytes { 0x0D };
    QTest::newRow("enter") << int(Qt::Key_Enter) << "\r" << none << Bytes { 0x0D };
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << none << Bytes { 0x1B };
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << "v" << ctrl << Bytes { 0x16 };
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << "" << ctrl << Bytes { 0x1A };
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << "\x01" << ctrl << Bytes { 0x01 };
    QTest::newRow("dead key and letter") << int(Qt::Key_A) << "´a" << none << Bytes { '?', 'a' };
    QTest::newRow("left") << int(Qt::Key_Left) << "" << none << Bytes {};
    QTest::newRow("home") << int(Qt::Key_Home) << "" << none << Bytes {};
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << none << Bytes {};
    QTest::newRow("alt+letter") << int(Qt::Key_X) << "x" << Qt::KeyboardModifiers(Qt::AltModifier)
                                << Bytes {};
}

void LetterBoxTest::keysReachTheListenerAsBytes()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Bytes, offered);

    m_policy = [](std::uint8_t &k) { k = 0; };
    QTest::sendKeyEvent(QTest::Press, m_box, Qt::Key(key), text, modifiers);
    QCOMPARE(m_offered, offered);
    QCOMPARE(m_box->text(), QString());
}

void LetterBoxTest::theListenerDecidesWhatIsEntered_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // -1: the listener leaves the byte as it is
    QTest::addColumn<QString>("after");

    QTest::newRow("upper-cased") << "" << 0x0410 << "а" << 0xC0 << "А";
    QTest::newRow("kept") << "Б" << 0x0416 << "ж" << -1 << "Бж";
    QTest::newRow("swallowed") << "Б" << 0x0416 << "ж" << 0 << "Б";
    QTest::newRow("backspace left alone") << "АБ" << int(Qt::Key_Backspace) << "\b" << -1 << "А";
    QTest::newRow("backspace swallowed") << "АБ" << int(Qt::Key_Backspace) << "\b" << 0 << "АБ";
    QTest::newRow("key replaced") << "" << int(Qt::Key_Q) << "q" << 0xDF << "Я";
}

void LetterBoxTest::theListenerDecidesWhatIsEntered()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, after);

    m_box->setText(before);
    m_policy = [answer](std::uint8_t &k) {
        if (answer >= 0)
            k = static_cast<std::uint8_t>(answer);
    };
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key(key), typed, Qt::NoModifier);
    QCOMPARE(m_box->text(), after);
}

void LetterBoxTest::keysThatTypeNoCharacterKeepTheirMeaning()
{
    m_box->setText("АБВ");
    QTest::keyClick(m_box, Qt::Key_Left);
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_box->text(), QString("АБ"));
    QTest::keyClick(m_box, Qt::Key_Home);
    QCOMPARE(m_box->cursorPosition(), 0);
    QVERIFY(m_offered.empty());
}

void LetterBoxTest::pasteAndDropsAreClosed()
{
    QApplication::clipboard()->setText("ЖЖ");
    QCOMPARE(QApplication::clipboard()->text(), QString("ЖЖ"));
    m_box->setText("А");
    m_box->end(false);

    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_Paste, QString(), Qt::NoModifier);
    // Ctrl+V is a character like any other: swallowed by the listener, it pastes nothing.
    m_policy = [](std::uint8_t &k) { k = 0; };
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_offered, Bytes { 0x16 });
    QCOMPARE(m_box->text(), QString("А"));

    QMimeData data;
    data.setText("ЖЖ");
    const QPoint at = m_box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_box, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_box, &drop);
    QCOMPARE(m_box->text(), QString("А"));

    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, m_box->mapToGlobal(at));
    QApplication::sendEvent(m_box, &menu);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Undo would bring back what the listener's owner emptied.
    m_box->clear();
    m_box->insert("Ы");
    m_box->backspace();
    QTest::keyClick(m_box, Qt::Key_Backspace, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_Undo, QString(), Qt::NoModifier);
    QCOMPARE(m_box->text(), QString());
}

void LetterBoxTest::inputMethodCommitsGoThroughTheListener()
{
    m_policy = [](std::uint8_t &k) {
        if (k >= 0xE0)
            k -= 0x20;
        else if (k < 0xC0)
            k = 0;
    };
    QInputMethodEvent commit;
    commit.setCommitString("жz");
    QApplication::sendEvent(m_box, &commit);
    QCOMPARE(m_offered, (Bytes { 0xE6, 'z' }));
    QCOMPARE(m_box->text(), QString("Ж"));

    // A commit that would replace text already in the box replaces nothing.
    QInputMethodEvent replace;
    replace.setCommitString("ы", -1, 1);
    QApplication::sendEvent(m_box, &replace);
    QCOMPARE(m_box->text(), QString("ЖЫ"));
}

// An input method that commits a letter and at once composes the next one, while the listener
// empties the box for every letter as the game does: the composition goes on, shown after the
// letter taken, and the input method is never told to start over.
void LetterBoxTest::compositionGoesOnWhileTheBoxEmptiesItself()
{
    m_box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_box));
    m_box->setFocus();
    QVERIFY(m_box->hasFocus());
    m_policy = [this](std::uint8_t &k) {
        if (!m_box->text().isEmpty())
            m_box->clear();
        k -= 0x20; // а to А
    };
    // The same letter and composition in a line edit of the toolkit's: where its cursor stands,
    // after the composition and, were it lost, after the letter.
    QLineEdit reference;
    reference.setFont(m_box->font());
    reference.resize(m_box->size());
    reference.setText("К");
    const int afterTheLetter = reference.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    const QList<QInputMethodEvent::Attribute> cursorAfter = { { QInputMethodEvent::Cursor, 1, 1 } };
    QInputMethodEvent composing("о", cursorAfter);
    QApplication::sendEvent(&reference, &composing);
    const int afterTheComposition
        = reference.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QVERIFY(afterTheComposition > afterTheLetter);

    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key(0x0416), QString("ж"), Qt::NoModifier);
    QCOMPARE(m_box->text(), QString("Ж"));
    inputMethodResets = 0;

    // A composition begun, then committed together with the next one.
    QInputMethodEvent begun("к", cursorAfter);
    QApplication::sendEvent(m_box, &begun);
    QInputMethodEvent commitAndGoOn("о", cursorAfter);
    commitAndGoOn.setCommitString("к");
    QApplication::sendEvent(m_box, &commitAndGoOn);
    QCOMPARE(m_offered, (Bytes { 0xE6, 0xEA }));
    QCOMPARE(m_box->text(), QString("К"));
    QCOMPARE(m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), afterTheComposition);
    QCOMPARE(inputMethodResets, 0);

    // The last one committed alone: the box holds that letter, and no history of the others.
    QInputMethodEvent done;
    done.setCommitString("о");
    QApplication::sendEvent(m_box, &done);
    QCOMPARE(m_offered, (Bytes { 0xE6, 0xEA, 0xEE }));
    QCOMPARE(m_box->text(), QString("О"));
    QCOMPARE(m_box->cursorPosition(), 1);
    QVERIFY(!m_box->isUndoAvailable());
    QCOMPARE(inputMethodResets, 0);
}

// The game empties the box at every key, and again at every New game; a box that recorded each
// of these and each letter it then took as a step of undo held a history of the whole session.
// Seen from outside, the box changes as the toolkit's clear() and insert() change a line edit.
void LetterBoxTest::emptiedAtEveryKeyTheBoxKeepsNoHistory()
{
    QStringList seen, expected;
    connect(m_box, &QLineEdit::textChanged, this, [&](const QString &t) { seen << "text " + t; });
    connect(m_box, &QLineEdit::cursorPositionChanged, this,
        [&](int from, int to) { seen << QString("cursor %1 %2").arg(from).arg(to); });
    QLineEdit reference;
    connect(&reference, &QLineEdit::textChanged, this,
        [&](const QString &t) { expected << "text " + t; });
    connect(&reference, &QLineEdit::cursorPositionChanged, this,
        [&](int from, int to) { expected << QString("cursor %1 %2").arg(from).arg(to); });

    m_policy = [this](std::uint8_t &k) {
        if (!m_box->text().isEmpty())
            m_box->clear();
        k -= 0x20; // а to А
    };
    const QString typed = "абвгд";
    for (int round = 0; round < 2; ++round) {
        for (QChar c : typed) {
            QTest::sendKeyEvent(
                QTest::Click, m_box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            if (!reference.text().isEmpty())
                reference.clear();
            reference.insert(c.toUpper());
        }
        QInputMethodEvent commit;
        commit.setCommitString("е");
        QApplication::sendEvent(m_box, &commit);
        reference.clear();
        reference.insert("Е");
        QCOMPARE(m_box->text(), QString("Е"));
        QVERIFY(!m_box->isUndoAvailable());
        // New game empties the box outside any key.
        m_box->clear();
        reference.clear();
        QCOMPARE(m_box->text(), QString());
        QVERIFY(!m_box->isUndoAvailable());
    }
    QVERIFY(reference.isUndoAvailable()); // the toolkit's own edits do keep their steps
    QCOMPARE(seen, expected);
}

QTEST_MAIN(LetterBoxTest)
#include "LetterBoxTest.moc"
