// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion between the game's Windows-1251 bytes and the window's text.
#include "ui/widgets/GameText.h"

#include <QStringDecoder>
#include <QTest>

// Tests ui::toUnicode, ui::toWindows1251 and ui::toByte from three sides: each byte against Qt's
// own decoder, all bytes out and back, and chosen strings to bytes. The first two cover the whole
// byte range; the last adds characters that have no byte, which must come out as a question mark.
class GameTextTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesEveryByteAsTheSystemCodecDoes();
    void everyByteSurvivesTheRoundTrip();
    void textBecomesBytes_data();
    void textBecomesBytes();
};

void GameTextTest::decodesEveryByteAsTheSystemCodecDoes()
{
    QStringDecoder system("windows-1251");
    if (!system.isValid())
        QSKIP("this Qt has no Windows-1251 codec to compare with");
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString expected = system.decode(QByteArrayView(&byte, 1));
        QCOMPARE(ui::toUnicode(std::string_view(&byte, 1)), expected);
    }
}

void GameTextTest::everyByteSurvivesTheRoundTrip()
{
    // Starts with the zero byte, so a conversion that stopped there would lose everything. It also
    // holds 0x98, to which Windows-1251 assigns no character.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = ui::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(ui::toWindows1251(text), all);
    for (int b = 0; b < 256; ++b)
        QCOMPARE(int(ui::toByte(text.at(b).unicode())), b);
}

void GameTextTest::textBecomesBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("letters") << QString("АЯая") << QByteArray("\xC0\xDF\xE0\xFF");
    // These two lie outside the unbroken run 0xC0 to 0xFF that holds the other Russian letters.
    QTest::newRow("yo") << QString("Ёё") << QByteArray("\xA8\xB8");
    QTest::newRow("ascii") << QString("Noname 7") << QByteArray("Noname 7");
    QTest::newRow("symbols") << QString("€№—") << QByteArray("\x88\xB9\x97");
    QTest::newRow("latin accent") << QString("é") << QByteArray("?");
    QTest::newRow("greek") << QString("λ") << QByteArray("?");
    // The emoji takes two UTF-16 units in a QString, yet must give one question mark, not two.
    QTest::newRow("beyond the first plane") << QString("a😀b") << QByteArray("a?b");
}

void GameTextTest::textBecomesBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ui::toWindows1251(text)), bytes);
}

QTEST_GUILESS_MAIN(GameTextTest)
#include "GameTextTest.moc"
