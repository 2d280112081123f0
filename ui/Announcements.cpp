// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include "ui/widgets/GameText.h"

#include "facts/Letters.h"
#include "facts/Scoring.h"

#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

constexpr char kHidden = '*';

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

// The new word's length, and its pattern when spaces show in it.
QString lengthText(const std::string &pattern)
{
    const auto letters = static_cast<int>(std::count(pattern.begin(), pattern.end(), kHidden));
    QString text = counted(letters, "буква", "буквы", "букв");
    if (holds(pattern, ' '))
        text += QStringLiteral(", пробелы видны: ") + spokenPattern(pattern);
    return text + QLatin1Char('.');
}

// A key that the rules swallowed: said so that a player on the Latin layout notices at once.
QString notCountedText(std::uint8_t typed)
{
    if ((typed >= 'A' && typed <= 'Z') || (typed >= 'a' && typed <= 'z'))
        return QStringLiteral("Латинская %1 не считается.").arg(letter(typed).toUpper());
    if (typed >= '0' && typed <= '9')
        return QStringLiteral("Цифра %1 не считается.").arg(letter(typed));
    if (facts::isYo(typed))
        return QStringLiteral("Ё не считается, пишите Е.");
    if (typed == ' ')
        return QStringLiteral("Пробел не считается.");
    return QStringLiteral("Не буква, не считается.");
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
        if (pattern[p] != kHidden) {
            const auto byte = static_cast<std::uint8_t>(pattern[p]);
            places << (byte == ' ' ? QStringLiteral("пробел") : letter(byte));
            ++p;
            continue;
        }
        const std::size_t end = std::min(pattern.find_first_not_of(kHidden, p), pattern.size());
        const auto run = static_cast<int>(end - p);
        places << (run == 1 ? QStringLiteral("пропуск")
                            : counted(run, "пропуск", "пропуска", "пропусков"));
        p = end;
    }
    return places.join(QStringLiteral(", "));
}

QString newGameAnnouncement(const game::GameState &after)
{
    const QString type
        = after.GameType == 1 ? QStringLiteral("одинарная") : QStringLiteral("до проигрыша");
    return QStringLiteral("Новая игра, %1. ").arg(type) + lengthText(after.Pattern);
}

QString keyAnnouncement(
    const game::GameState &before, const game::GameState &after, std::uint8_t typed)
{
    const bool printable = !isControlCode(typed);
    if (!before.InGame)
        return printable ? QStringLiteral("Игра не идёт.") : QString();

    QStringList parts;
    const std::uint8_t key = facts::upperCase(typed);
    const bool inWord = holds(before.HiddenWord, key);
    bool counts = false;
    if (!facts::isGuessLetter(key)) {
        if (printable)
            parts << notCountedText(typed);
    } else if (holds(before.Pattern, key) || (!inWord && after.Misses == before.Misses)) {
        // Shown already, or wrong already for this word: the rules count nothing.
        parts << QStringLiteral("Буква %1 уже была.").arg(letter(key));
    } else if (inWord) {
        parts << QStringLiteral("Буква %1 есть.").arg(letter(key));
        counts = true;
    } else {
        parts << QStringLiteral("Буквы %1 нет.").arg(letter(key));
        counts = true;
    }

    // The end tests run after every key of a game, a swallowed one too.
    if (!after.InGame) {
        const bool won = after.GameType == 1 && after.Pattern == after.HiddenWord;
        parts << (won ? QStringLiteral("Победа!") : QStringLiteral("Проигрыш."));
        parts << QStringLiteral("Слово: %1.").arg(word(after.HiddenWord));
        parts << QStringLiteral("Записан счёт %1.").arg(after.Score);
    } else if (after.GameType == 2 && after.Score != before.Score) {
        parts << QStringLiteral("Слово %1 отгадано, всего %2.")
                     .arg(word(before.HiddenWord))
                     .arg(after.Score);
        parts << QStringLiteral("Следующее: ") + lengthText(after.Pattern);
        parts << missesText(after);
    } else if (counts) {
        parts << sentence(spokenPattern(after.Pattern));
        parts << missesText(after);
    }
    return parts.join(QLatin1Char(' '));
}

QString scoreListAnnouncement(int gameType, const std::vector<std::string> &lines)
{
    const QString table
        = gameType == 1 ? QStringLiteral("Одинарная игра") : QStringLiteral("До проигрыша");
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

} // namespace ui
