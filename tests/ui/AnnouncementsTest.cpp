// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader is told: games played in the real window with key events, each key's
// announcement compared with its text; the texts' number forms and edges from given outcomes;
// and the notice itself, as the accessibility bridge sees it.
#include "BoxCatcher.h"
#include "FormFixture.h"
#include "Keys.h"

#include "ui/Announcements.h"
#include "ui/Unit1.h"
#include "ui/widgets/Announcer.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using namespace testing_support;

Q_DECLARE_METATYPE(game::GameState)
Q_DECLARE_METATYPE(game::KeyOutcome)

namespace {

// A game state in the middle of a single game, for the texts that play cannot reach easily.
game::GameState running(const QString &word, const QString &pattern, int gameType = 1)
{
    game::GameState s;
    s.InGame = true;
    s.GameType = static_cast<std::uint8_t>(gameType);
    s.HiddenWord = cp(word);
    s.Pattern = cp(pattern);
    s.NextWrongSlot = 1;
    return s;
}

} // namespace

class AnnouncementsTest : public FormTest
{
    Q_OBJECT

private slots:
    void eachKeyOfAGameIsAnnounced_data();
    void eachKeyOfAGameIsAnnounced();
    void newGameTellsTypeAndLength_data();
    void newGameTellsTypeAndLength();
    void controlKeysAndFailedKeysSayNothing();
    void withoutAScreenReaderNothingIsSaid();
    void scoreListShownAndClosed();
    void failedEventsLeaveTheSpeakingToTheErrorBox();
    void retriedLossLineIsHeardAsTheLoss();
    void completedWordIsNamedNotTheNext_data();
    void completedWordIsNamedNotTheNext();
    void textsFromGivenOutcomes_data();
    void textsFromGivenOutcomes();
    void spokenPattern_data();
    void spokenPattern();
    void noticeIsAHiddenNotificationInAHiddenStatusBar();

private:
    QString lastSaid(const QSignalSpy &spy) const
    {
        return spy.isEmpty() ? QString() : spy.last().first().toString();
    }
};

void AnnouncementsTest::eachKeyOfAGameIsAnnounced_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("untilLoss");
    QTest::addColumn<QString>("before"); // keys typed first
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("said");

    QTest::newRow("hit") << "КОТ" << false << "" << QChar(u'к')
                         << "Буква К есть. К, 2 пропуска. Ошибок 0, осталось 6.";
    QTest::newRow("hit in upper case")
        << "КОТ" << false << "" << QChar(u'О')
        << "Буква О есть. Пропуск, О, пропуск. Ошибок 0, осталось 6.";
    QTest::newRow("hit at two places")
        << "МАМА" << false << "я" << QChar(u'м')
        << "Буква М есть. М, пропуск, М, пропуск. Ошибок 1, осталось 5.";
    QTest::newRow("hit beside a space")
        << "ДА НЕТ" << false << "" << QChar(u'д')
        << "Буква Д есть. Д, пропуск, пробел, 3 пропуска. Ошибок 0, "
           "осталось 6.";
    // After a miss and a wrong letter again, the wrong letters so far, in their order.
    QTest::newRow("miss") << "КОТ" << false << "" << QChar(u'я')
                          << "Буквы Я нет. 3 пропуска. Неверные буквы: Я. Ошибок 1, осталось 5.";
    QTest::newRow("second miss")
        << "КОТ" << false << "ак" << QChar(u'б')
        << "Буквы Б нет. К, 2 пропуска. Неверные буквы: А, Б. Ошибок 2, осталось 4.";
    QTest::newRow("revealed letter again")
        << "КОТ" << false << "кя" << QChar(u'К') << "Буква К уже была.";
    QTest::newRow("wrong letter again")
        << "КОТ" << false << "яжо" << QChar(u'я') << "Буква Я уже была. Неверные буквы: Я, Ж.";
    QTest::newRow("Latin letter") << "КОТ" << false << "" << QChar(u'q')
                                  << "Латинская Q не считается.";
    QTest::newRow("Latin capital")
        << "КОТ" << false << "" << QChar(u'R') << "Латинская R не считается.";
    QTest::newRow("digit") << "КОТ" << false << "" << QChar(u'7') << "Цифра 7 не считается.";
    QTest::newRow("Ё") << "КОТ" << false << "" << QChar(u'Ё') << "Ё не считается, пишите Е.";
    QTest::newRow("ё") << "КОТ" << false << "" << QChar(u'ё') << "Ё не считается, пишите Е.";
    QTest::newRow("space") << "КОТ" << false << "" << QChar(u' ') << "Пробел не считается.";
    QTest::newRow("comma") << "КОТ" << false << "" << QChar(u',') << "Не буква, не считается.";
    QTest::newRow("win") << "КОТ" << false << "кяо" << QChar(u'т')
                         << "Буква Т есть. Победа! Слово: кот. Записан счёт 188.";
    QTest::newRow("loss") << "КОТ" << false << "кабвгд" << QChar(u'е')
                          << "Буквы Е нет. Проигрыш. Слово: кот. Записан счёт 1.";
    QTest::newRow("after the end") << "КОТ" << false << "кот" << QChar(u'а') << "Игра не идёт.";
    QTest::newRow("until loss: miss")
        << "КОТ" << true << "" << QChar(u'я')
        << "Буквы Я нет. 3 пропуска. Неверные буквы: Я. Ошибок 1, осталось 9.";
    QTest::newRow("until loss: word completed")
        << "КОТ" << true << "яко" << QChar(u'т')
        << "Буква Т есть. Слово кот отгадано, всего 1. Следующее: 3 буквы. Ошибок 1, "
           "осталось 9.";
    QTest::newRow("until loss: next word with spaces")
        << "ДА НЕТ" << true << "днет" << QChar(u'а')
        << "Буква А есть. Слово да нет отгадано, всего 1. Следующее: 5 букв, пробелы видны: "
           "2 пропуска, пробел, 3 пропуска. Ошибок 0, осталось 10.";
    QTest::newRow("until loss: second word, its own misses")
        << "КОТ" << true << "якотб" << QChar(u'я')
        << "Буквы Я нет. 3 пропуска. Неверные буквы: Б, Я. Ошибок 3, осталось 7.";
    QTest::newRow("until loss: loss") << "КОТ" << true << "котабвгдежзи" << QChar(u'л')
                                      << "Буквы Л нет. Проигрыш. Слово: кот. Записан счёт 1.";
}

void AnnouncementsTest::eachKeyOfAGameIsAnnounced()
{
    QFETCH(QString, word);
    QFETCH(bool, untilLoss);
    QFETCH(QString, before);
    QFETCH(QChar, key);
    QFETCH(QString, said);

    m_fx.writeWords(word);
    m_fx.writeScores();
    if (untilLoss)
        form()->N23->trigger();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, before);

    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    typeKey(form()->E, key);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastSaid(spy), said);
}

void AnnouncementsTest::newGameTellsTypeAndLength_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("untilLoss");
    QTest::addColumn<QString>("said");

    QTest::newRow("single") << "КОТ" << false << "Новая игра, одинарная. 3 буквы.";
    QTest::newRow("until loss") << "КОТ" << true << "Новая игра, до проигрыша. 3 буквы.";
    QTest::newRow("one letter") << "Я" << false << "Новая игра, одинарная. 1 буква.";
    QTest::newRow("eleven letters") << "АБВГДЕЖЗИКЛ" << false << "Новая игра, одинарная. 11 букв.";
    QTest::newRow("spaces") << "НОВЫЙ ГОД" << false
                            << "Новая игра, одинарная. 8 букв, пробелы видны: 5 пропусков, пробел, "
                               "3 пропуска.";
}

void AnnouncementsTest::newGameTellsTypeAndLength()
{
    QFETCH(QString, word);
    QFETCH(bool, untilLoss);
    QFETCH(QString, said);

    m_fx.writeWords(word);
    if (untilLoss)
        form()->N23->trigger();
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    form()->N2->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastSaid(spy), said);
}

void AnnouncementsTest::controlKeysAndFailedKeysSayNothing()
{
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    // Orca echoes these keys itself; they count nothing and change nothing.
    QTest::keyClick(form()->E, Qt::Key_Backspace);
    QTest::keyClick(form()->E, Qt::Key_Return);
    QTest::keyClick(form()->E, Qt::Key_Escape);
    QCOMPARE(spy.count(), 0);
    QVERIFY(GameState.InGame);
    // Keys that type nothing never reach the game at all.
    QTest::keyClick(form()->E, Qt::Key_Left);
    QCOMPARE(spy.count(), 0);
    typeKey(form()->E, u'к');
    QCOMPARE(spy.count(), 1);
}

void AnnouncementsTest::withoutAScreenReaderNothingIsSaid()
{
    // The offscreen platform has no accessibility bridge: with no receiver of said() either,
    // no text is built and the notice keeps its empty name.
    QVERIFY(!QAccessible::isActive());
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    QVERIFY(m_fx.focusLetterBox());
    QWidget *notice = form()->findChild<QWidget *>("announcement");
    QVERIFY(notice);
    form()->N2->trigger();
    typeKey(form()->E, u'к');
    typeKey(form()->E, u'я');
    form()->N25->trigger();
    QCOMPARE(notice->accessibleName(), QString());
    // The game went on all the same.
    QCOMPARE(form()->L->text(), QString("К**"));
    QCOMPARE(GameState.Misses, std::uint8_t(1));
    // Once someone listens, the next key is told.
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    typeKey(form()->E, u'о');
    QCOMPARE(spy.count(), 1);
    QCOMPARE(notice->accessibleName(), spy.last().first().toString());
}

void AnnouncementsTest::scoreListShownAndClosed()
{
    m_fx.dir().write("1.resurs", "Velmorin 40\r\nNoname 188\r\nNoname 3\r\n");
    m_fx.dir().write("2.resurs", "Velmorin 4\r\n");
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);

    form()->N25->trigger();
    QCOMPARE(lastSaid(spy), QString("Счёт, Одинарная игра: 3 строки. Первая: Velmorin 40."));
    form()->N26->trigger();
    QCOMPARE(lastSaid(spy), QString("Счёт, До проигрыша: 1 строка. Первая: Velmorin 4."));
    QTest::mouseDClick(form()->LB->viewport(), Qt::LeftButton);
    QVERIFY(form()->LB->isHidden());
    QCOMPARE(lastSaid(spy), QString("Счёт закрыт."));

    m_fx.dir().write("1.resurs", "");
    form()->N25->trigger();
    QCOMPARE(lastSaid(spy), QString("Счёт, Одинарная игра: пусто."));
    QCOMPARE(spy.count(), 4);

    // The menu items whose effect the screen reader hears from the menu itself say nothing.
    form()->N6->trigger();
    form()->N23->trigger();
    QCOMPARE(spy.count(), 4);
}

// The error box is spoken by the screen reader as any dialog; an announcement beside it would
// tell of a step that never happened (a score written that was not).
void AnnouncementsTest::failedEventsLeaveTheSpeakingToTheErrorBox()
{
    QVERIFY(m_fx.focusLetterBox());
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    {
        BoxCatcher catcher; // no word files
        form()->N2->trigger();
        QVERIFY(catcher.box().seen);
    }
    {
        BoxCatcher catcher; // no score files
        form()->N25->trigger();
        QVERIFY(catcher.box().seen);
    }
    QCOMPARE(spy.count(), 0);

    m_fx.writeWords("КОТ");
    form()->N2->trigger();
    QCOMPARE(spy.count(), 1);
    typeText(form()->E, "ко");
    QCOMPARE(spy.count(), 3);
    {
        BoxCatcher catcher; // the win's line cannot be written
        typeKey(form()->E, u'т');
        QVERIFY(catcher.box().seen);
    }
    QCOMPARE(spy.count(), 3);
    QVERIFY(!lastSaid(spy).contains("Записан"));

    // The next key writes the kept line: that key is the win the player hears.
    m_fx.writeScores();
    typeKey(form()->E, u'я');
    QCOMPARE(lastSaid(spy), QString("Победа! Слово: кот. Записан счёт 198."));
    typeKey(form()->E, u'я');
    QCOMPARE(lastSaid(spy), QString("Игра не идёт."));
}

// A loss whose line failed is written by a later key; when that key would have completed the
// word, the player still hears the loss and its score, not a win or a letter found.
void AnnouncementsTest::retriedLossLineIsHeardAsTheLoss()
{
    m_fx.writeWords("КОТ");
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, "коабвгд");
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    {
        BoxCatcher catcher; // no score files: the sixth miss's line cannot be written
        typeKey(form()->E, u'е');
        QVERIFY(catcher.box().seen);
    }
    QCOMPARE(spy.count(), 0);

    m_fx.writeScores();
    typeKey(form()->E, u'т');
    QCOMPARE(lastSaid(spy), QString("Игра не идёт. Проигрыш. Слово: кот. Записан счёт 2."));
    QCOMPARE(form()->L->text(), QString("КОТ"));
    typeKey(form()->E, u'я');
    QCOMPARE(lastSaid(spy), QString("Игра не идёт."));
}

// The until-loss run's words КОТ and then ДОМИНО: the word said to be done is the one just
// completed, and the next one is told only by its length, also when its pick failed at first.
void AnnouncementsTest::completedWordIsNamedNotTheNext_data()
{
    QTest::addColumn<bool>("pickFailsFirst");
    QTest::newRow("next word there") << false;
    QTest::newRow("next word missing at first") << true;
}

void AnnouncementsTest::completedWordIsNamedNotTheNext()
{
    QFETCH(bool, pickFailsFirst);
    m_fx.writeWords("КОТ");
    m_fx.writeScores();
    form()->N23->trigger();
    QVERIFY(m_fx.focusLetterBox());
    form()->N2->trigger();
    typeText(form()->E, "ко");
    QSignalSpy spy(form()->announcer(), &ui::Announcer::said);
    if (pickFailsFirst) {
        removeWordFiles(dir().path());
        BoxCatcher catcher;
        typeKey(form()->E, u'т');
        QVERIFY(catcher.box().seen);
        QCOMPARE(spy.count(), 0);
    }
    m_fx.writeWords("ДОМИНО");
    // The key that retries the pick: any key of the game, here one that counts nothing.
    typeKey(form()->E, pickFailsFirst ? u',' : u'т');
    const QString first = pickFailsFirst ? "Не буква, не считается." : "Буква Т есть.";
    QCOMPARE(lastSaid(spy),
        first + " Слово кот отгадано, всего 1. Следующее: 6 букв. Ошибок 0, осталось 10.");
    QCOMPARE(form()->L->text(), QString("******"));
}

void AnnouncementsTest::textsFromGivenOutcomes_data()
{
    using game::KeyEffect;
    using game::KeyEnd;
    using game::KeyKind;
    QTest::addColumn<game::KeyOutcome>("outcome");
    QTest::addColumn<game::GameState>("after");
    QTest::addColumn<QString>("said");

    const auto did = [](int key, KeyKind kind, KeyEffect effect, KeyEnd end = KeyEnd::None,
                         bool written = false, const QString &doneWord = {}) {
        return game::KeyOutcome { static_cast<std::uint8_t>(key), kind, effect, end, written,
            cp(doneWord) };
    };

    game::GameState idle;
    QTest::newRow("no game, a letter")
        << did(0xCA, KeyKind::GameLetter, KeyEffect::NoGame) << idle << "Игра не идёт.";
    QTest::newRow("no game, Backspace")
        << did(0x08, KeyKind::Control, KeyEffect::NoGame) << idle << "";
    QTest::newRow("swallowed Enter")
        << did(0x0D, KeyKind::Control, KeyEffect::NotCounted) << running("КОТ", "К**") << "";

    const auto wrong = [](game::GameState s, const QString &letters) {
        const std::string bytes = cp(letters);
        std::copy(bytes.begin(), bytes.end(), s.WrongLetters.begin());
        s.NextWrongSlot = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), 10) + 1);
        return s;
    };
    game::GameState after = wrong(running("КОТ", "К**"), "АБВГЯ");
    after.Misses = 5;
    QTest::newRow("miss, one left")
        << did(0xDF, KeyKind::GameLetter, KeyEffect::Miss) << after
        << "Буквы Я нет. К, 2 пропуска. Неверные буквы: А, Б, В, Г, Я. Ошибок 5, осталось 1.";

    // Past the loss count the misses left stay at none.
    after = wrong(running("КОТ", "К**"), "АБВГДЕЖЯ");
    after.Misses = 8;
    QTest::newRow("misses past the loss")
        << did(0xDF, KeyKind::GameLetter, KeyEffect::Miss) << after
        << "Буквы Я нет. К, 2 пропуска. Неверные буквы: А, Б, В, Г, Д, Е, Ж, Я. Ошибок 8, "
           "осталось 0.";

    // An eleventh wrong letter for one word is counted but not kept: the list says the ten that
    // the window shows.
    after = wrong(running("КОТ", "К**"), "АБВГДЕЖЗИЙ");
    after.Misses = 11;
    QTest::newRow("eleventh wrong letter of a word")
        << did(0xDF, KeyKind::GameLetter, KeyEffect::Miss) << after
        << "Буквы Я нет. К, 2 пропуска. Неверные буквы: А, Б, В, Г, Д, Е, Ж, З, И, Й. Ошибок "
           "11, осталось 0.";

    // A new wrong letter at the count's top, 255, leaves the count as it was.
    after.Misses = 255;
    after.InGame = false;
    after.Score = 1;
    QTest::newRow("new miss at 255 misses, the loss written")
        << did(0xDF, KeyKind::GameLetter, KeyEffect::Miss, KeyEnd::Lost, true) << after
        << "Буквы Я нет. Проигрыш. Слово: кот. Записан счёт 1.";

    // A 50-letter word won with 5 misses: the score wraps, and the written value is said.
    after = running(QString(49, u'А') + "Б", QString(49, u'А') + "Б");
    after.InGame = false;
    after.Score = 216;
    QTest::newRow("wrapped score")
        << did(0xC1, KeyKind::GameLetter, KeyEffect::Hit, KeyEnd::Won, true) << after
        << "Буква Б есть. Победа! Слово: " + QString(49, u'а') + "б. Записан счёт 216.";

    // The score of the until-loss game wraps from 255 to 0 at a completed word.
    after = running("ПЁС", "***", 2);
    after.Score = 0;
    QTest::newRow("until loss, 256th word")
        << did(0xD2, KeyKind::GameLetter, KeyEffect::Hit, KeyEnd::WordDone, false, "КОТ") << after
        << "Буква Т есть. Слово кот отгадано, всего 0. Следующее: 3 буквы. Ошибок 0, "
           "осталось 10.";
}

void AnnouncementsTest::textsFromGivenOutcomes()
{
    QFETCH(game::KeyOutcome, outcome);
    QFETCH(game::GameState, after);
    QFETCH(QString, said);
    QCOMPARE(ui::keyAnnouncement(outcome, after), said);
}

void AnnouncementsTest::spokenPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("said");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one hidden") << "*"
                                << "пропуск";
    QTest::newRow("letters only") << "КОТ"
                                  << "К, О, Т";
    QTest::newRow("2 hidden") << "**"
                              << "2 пропуска";
    QTest::newRow("5 hidden") << "*****"
                              << "5 пропусков";
    QTest::newRow("11 hidden") << QString(11, u'*') << "11 пропусков";
    QTest::newRow("12 hidden") << QString(12, u'*') << "12 пропусков";
    QTest::newRow("21 hidden") << QString(21, u'*') << "21 пропуск";
    QTest::newRow("22 hidden") << QString(22, u'*') << "22 пропуска";
    QTest::newRow("runs between letters") << "*А**А*"
                                          << "пропуск, А, 2 пропуска, А, пропуск";
    QTest::newRow("spaces") << "** *"
                            << "2 пропуска, пробел, пропуск";
}

void AnnouncementsTest::spokenPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, said);
    QCOMPARE(ui::spokenPattern(cp(pattern)), said);
}

// The mechanism that Orca speaks: the text is the accessible name of a notification that is
// never shown, in a status bar that is never shown either. (The show event for it that makes
// Orca speak is sent only to a live accessibility bridge; the Orca test hears it.)
void AnnouncementsTest::noticeIsAHiddenNotificationInAHiddenStatusBar()
{
    m_fx.writeWords("КОТ");
    QVERIFY(m_fx.focusLetterBox());
    const QSize size = form()->size();
    // A receiver of said() stands in for the screen reader, which offscreen has no bridge.
    QSignalSpy listener(form()->announcer(), &ui::Announcer::said);
    form()->N2->trigger();
    typeKey(form()->E, u'к');

    auto *bar = form()->findChild<QStatusBar *>("announcements");
    QVERIFY(bar);
    auto *notice = bar->findChild<QWidget *>("announcement");
    QVERIFY(notice);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name),
        QString("Буква К есть. К, 2 пропуска. Ошибок 0, осталось 6."));
    QVERIFY(face->parent());
    QCOMPARE(face->parent()->role(), QAccessible::StatusBar);
    // Nothing of it shows, and the window keeps its size.
    QVERIFY(!notice->isVisible());
    QVERIFY(!bar->isVisible());
    QCOMPARE(form()->size(), size);
    const auto *status = form()->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!status->isVisibleTo(form()));
}

QTEST_MAIN(AnnouncementsTest)
#include "AnnouncementsTest.moc"
