// SPDX-License-Identifier: GPL-3.0-or-later
// The letter box converts each character once on its way to the listener and the byte that the
// listener leaves once on its way into the box; control codes need no conversion at all.
#include "CountingGameText.h"

#include "ui/widgets/LetterBox.h"

#include <QInputMethodEvent>
#include <QTest>

// Sends one key or input method event to a fresh letter box, then compares its text and the
// conversion counts with what is expected. The key hook set in init() plays the listener: it
// counts the offers and answers with m_answer, which a test may set before it sends its event. The
// counters in ui_test::conversions are global, so init() zeroes them for each test and data row.
class LetterBoxConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachCharacterIsConvertedOnceEachWay_data();
    void eachCharacterIsConvertedOnceEachWay();
    void inputMethodCommitsAreConvertedOnceEachWay();

private:
    ui::LetterBox *m_box = nullptr;
    int m_answer = -1; // what the listener leaves: -1 the byte as offered, 0 nothing
    int m_offers = 0;
};

void LetterBoxConversionsTest::init()
{
    m_box = new ui::LetterBox;
    m_answer = -1;
    m_offers = 0;
    m_box->setKeyHook([this](std::uint8_t &key) {
        ++m_offers;
        // Zero is an answer of its own (swallow the key), so only a negative value leaves the byte
        // alone.
        if (m_answer >= 0)
            key = static_cast<std::uint8_t>(m_answer);
    });
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    // Comes last, so that nothing converted while the box is built and shown is counted.
    ui_test::conversions = {};
}

void LetterBoxConversionsTest::cleanup()
{
    // The box has no parent widget, so it must be deleted here.
    delete m_box;
    m_box = nullptr;
}

void LetterBoxConversionsTest::eachCharacterIsConvertedOnceEachWay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");

    const auto none = Qt::KeyboardModifiers();
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    // Here ж goes in as 0xE6, the listener leaves 0xC6, and Ж comes out: one conversion each way.
    QTest::newRow("letter upper-cased") << 0x0416 << "ж" << none << 0xC6 << "Ж" << 1 << 1;
    QTest::newRow("letter kept") << 0x0416 << "ж" << none << -1 << "ж" << 1 << 1;
    // A swallowed byte never enters the box, so nothing is converted back.
    QTest::newRow("letter swallowed") << 0x0416 << "ж" << none << 0 << "" << 1 << 0;
    QTest::newRow("latin") << int(Qt::Key_K) << "k" << none << -1 << "k" << 1 << 1;
    QTest::newRow("no windows-1251 form") << 0x00C9 << "é" << none << -1 << "?" << 1 << 1;
    // One key event carrying two characters: the accent has no byte and turns into a question
    // mark, the letter stays, and each counts once.
    QTest::newRow("dead key and letter") << int(Qt::Key_A) << "´a" << none << -1 << "?a" << 2 << 2;
    QTest::newRow("backspace left alone")
        << int(Qt::Key_Backspace) << "\b" << none << -1 << "" << 0 << 0;
    // The control code is offered without a conversion, but the letter put in its place needs one
    // to enter the box.
    QTest::newRow("ctrl+v replaced by a letter")
        << int(Qt::Key_V) << "v" << ctrl << 0xDF << "Я" << 0 << 1;
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << none << -1 << "" << 0 << 0;
}

void LetterBoxConversionsTest::eachCharacterIsConvertedOnceEachWay()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, answer);
    QFETCH(QString, after);
    QFETCH(int, in);
    QFETCH(int, out);

    m_answer = answer;
    QTest::sendKeyEvent(QTest::Press, m_box, Qt::Key(key), text, modifiers);
    QCOMPARE(m_box->text(), after);
    QCOMPARE(ui_test::conversions.toByte, in);
    QCOMPARE(ui_test::conversions.fromByte, out);
    // Not an equality: control codes are offered too, without being counted as conversions.
    QVERIFY(m_offers >= in);
}

void LetterBoxConversionsTest::inputMethodCommitsAreConvertedOnceEachWay()
{
    QInputMethodEvent commit;
    // Three characters in one commit, with m_answer still -1 from init(), so each is counted
    // separately and enters unchanged.
    commit.setCommitString("жzы");
    QApplication::sendEvent(m_box, &commit);
    QCOMPARE(m_box->text(), QString("жzы"));
    QCOMPARE(ui_test::conversions.toByte, 3);
    QCOMPARE(ui_test::conversions.fromByte, 3);
}

QTEST_MAIN(LetterBoxConversionsTest)
#include "LetterBoxConversionsTest.moc"
