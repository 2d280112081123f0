// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include "ui/widgets/GameText.h"

#include "facts/GameType.h"
#include "facts/Letters.h"
#include "facts/Scoring.h"

#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

// The Russian noun after a number: 1 буква, 2 буквы, 5 букв, 11 букв, 21 буква.
QString counted(int n, const char *one, const char *few, const char *many)
{
    const int tens = n % 100;
    const int units = n % 10;
    const char *form = many;
    if (tens < 11 || tens > 14) {
        if (units == 1)
            form = one;
        else if (units >= 2 && units <= 4)
            form = few;
    }
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(form);
}

bool holds(const std::string &text, std::uint8_t byte)
{
    return text.find(static_cast<char>(byte)) != std::string::npos;
}

QString letter(std::uint8_t byte)
{
    return fromByte(byte);
}

// Words are said in lower case, so that a speech synthesiser reads them rather than spells them.
QString word(const std::string &bytes)
{
    return toUnicode(bytes).toLower();
}

QString missesText(const game::GameState &s)
{
    const int remaining = std::max(0, facts::lossCount(s.GameType) - s.Misses);
    return QStringLiteral("Ошибок %1, осталось %2.").arg(s.Misses).arg(remaining);
}

// The wrong letters of the word so far, in the order made, as the list under the picture shows
// them: its lines are for the eye, each one repeating the one before.
QString wrongLettersText(const game::GameState &s)
{
    QStringList letters;
    for (const std::uint8_t byte : s.WrongLetters) {
        if (byte == 0)
            break;
        letters << letter(byte);
    }
    if (letters.isEmpty())
        return {};
    return QStringLiteral("Неверные буквы: %1.").arg(letters.join(QStringLiteral(", ")));
}

bool isWrongLetter(const game::GameState &s, std::uint8_t key)
{
    return std::find(s.WrongLetters.begin(), s.WrongLetters.end(), key) != s.WrongLetters.end();
}

// The new word's length, and its pattern when spaces show in it.
QString lengthText(const std::string &pattern)
{
    const auto letters
        = static_cast<int>(std::count(pattern.begin(), pattern.end(), facts::kHiddenLetter));
    QString text = counted(letters, "буква", "буквы", "букв");
    if (holds(pattern, ' '))
        text += QStringLiteral(", пробелы видны: ") + spokenPattern(pattern);
    return text + QLatin1Char('.');
}

// A key that the rules swallowed: said so that a player on the Latin layout notices at once.
QString notCountedText(game::KeyKind kind, std::uint8_t typed)
{
    switch (kind) {
    case game::KeyKind::LatinLetter:
        return QStringLiteral("Латинская %1 не считается.").arg(letter(typed).toUpper());
    case game::KeyKind::Digit:
        return QStringLiteral("Цифра %1 не считается.").arg(letter(typed));
    case game::KeyKind::Yo:
        return QStringLiteral("Ё не считается, пишите Е.");
    case game::KeyKind::Space:
        return QStringLiteral("Пробел не считается.");
    default:
        return QStringLiteral("Не буква, не считается.");
    }
}

// What the key did to the word; control codes, which Orca echoes itself, say nothing.
QString effectText(const game::KeyOutcome &outcome)
{
    if (outcome.kind == game::KeyKind::Control)
        return {};
    switch (outcome.effect) {
    case game::KeyEffect::NoGame:
        // A won line that could not be written at the win is retried by the keys after it.
        return outcome.end == game::KeyEnd::Won ? QString() : QStringLiteral("Игра не идёт.");
    case game::KeyEffect::NotCounted:
        return notCountedText(outcome.kind, outcome.key);
    case game::KeyEffect::Repeat:
        // Shown already, or wrong already for this word: the rules count nothing.
        return QStringLiteral("Буква %1 уже была.").arg(letter(outcome.key));
    case game::KeyEffect::Hit:
        return QStringLiteral("Буква %1 есть.").arg(letter(outcome.key));
    case game::KeyEffect::Miss:
        return QStringLiteral("Буквы %1 нет.").arg(letter(outcome.key));
    }
    return {};
}

// A text as a sentence of its own: its first letter in upper case.
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

} // namespace

QString spokenPattern(const std::string &pattern)
{
    QStringList places;
    for (std::size_t p = 0; p < pattern.size();) {
        if (pattern[p] != facts::kHiddenLetter) {
            const auto byte = static_cast<std::uint8_t>(pattern[p]);
            places << (byte == ' ' ? QStringLiteral("пробел") : letter(byte));
            ++p;
            continue;
        }
        const std::size_t end
            = std::min(pattern.find_first_not_of(facts::kHiddenLetter, p), pattern.size());
        const auto run = static_cast<int>(end - p);
        places << (run == 1 ? QStringLiteral("пропуск")
                            : counted(run, "пропуск", "пропуска", "пропусков"));
        p = end;
    }
    return places.join(QStringLiteral(", "));
}

QString newGameAnnouncement(const game::GameState &after)
{
    const QString type = after.GameType == facts::kSingleGame ? QStringLiteral("одинарная")
                                                              : QStringLiteral("до проигрыша");
    return QStringLiteral("Новая игра, %1. ").arg(type) + lengthText(after.Pattern);
}

QString keyAnnouncement(const game::KeyOutcome &outcome, const game::GameState &after)
{
    QStringList parts;
    if (QString text = effectText(outcome); !text.isEmpty())
        parts << text;
    // The end tests run after every key of a game, a swallowed one too.
    switch (outcome.end) {
    case game::KeyEnd::Won:
    case game::KeyEnd::Lost:
        parts << (outcome.end == game::KeyEnd::Won ? QStringLiteral("Победа!")
                                                   : QStringLiteral("Проигрыш."));
        parts << QStringLiteral("Слово: %1.").arg(word(after.HiddenWord));
        if (outcome.lineWritten)
            parts << QStringLiteral("Записан счёт %1.").arg(after.Score);
        break;
    case game::KeyEnd::WordDone:
        parts << QStringLiteral("Слово %1 отгадано, всего %2.")
                     .arg(word(outcome.doneWord))
                     .arg(after.Score);
        parts << QStringLiteral("Следующее: ") + lengthText(after.Pattern);
        parts << missesText(after);
        break;
    case game::KeyEnd::None:
        if (outcome.effect == game::KeyEffect::Hit || outcome.effect == game::KeyEffect::Miss) {
            parts << sentence(spokenPattern(after.Pattern));
            if (outcome.effect == game::KeyEffect::Miss)
                parts << wrongLettersText(after);
            parts << missesText(after);
        } else if (outcome.effect == game::KeyEffect::Repeat && isWrongLetter(after, outcome.key)) {
            parts << wrongLettersText(after);
        }
        break;
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString scoreListAnnouncement(int gameType, const std::vector<std::string> &lines)
{
    const QString table = gameType == facts::kSingleGame ? QStringLiteral("Одинарная игра")
                                                         : QStringLiteral("До проигрыша");
    if (lines.empty())
        return QStringLiteral("Счёт, %1: пусто.").arg(table);
    const std::string &first = lines.front();
    return QStringLiteral("Счёт, %1: %2. Первая: %3.")
        .arg(table, counted(static_cast<int>(lines.size()), "строка", "строки", "строк"),
            toUnicode(first.substr(0, first.find('\0'))));
}

QString scoreListClosedAnnouncement()
{
    return QStringLiteral("Счёт закрыт.");
}

QString scoreResetAnnouncement(int gameType)
{
    return gameType == facts::kSingleGame ? QStringLiteral("Счёт одинарной игры обнулён.")
                                          : QStringLiteral("Счёт игры до проигрыша обнулён.");
}

} // namespace ui
