// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "GameFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace launcher {

namespace {

constexpr const char *Usage = "Использование: viselitsa [--help | --version]\n";

// Where the player's folder is, as the game would use it now; the rule itself when the home
// folder cannot be found.
std::string folderForHelp()
{
    try {
        return gameFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    } catch (const LaunchError &) {
        return "$XDG_DATA_HOME/viselitsa";
    }
}

std::string helpText()
{
    return std::string(Usage)
        + "\n"
          "«Виселица» — игра в слова: угадайте слово по буквам, пока на виселице не нарисован\n"
          "человечек. Без параметров открывает окно игры.\n"
          "\n"
          "Списки слов и таблицы счета игра хранит в папке\n"
          "  "
        + folderForHelp()
        + "\n"
          "($XDG_DATA_HOME/viselitsa, по умолчанию ~/.local/share/viselitsa). Первый запуск\n"
          "копирует туда поставляемые файлы; файл, который там уже есть, не заменяется никогда.\n"
          "Списки слов проверяет и исправляет команда viselitsa-words.\n"
          "\n"
          "  --help     показать эту справку и выйти\n"
          "  --version  показать версию и лицензию и выйти\n"
          "\n"
          "Код выхода: тот, с которым закончилась игра (0, если её закрыли); 1, если игру не\n"
          "удалось запустить; 2 при неверном параметре.\n";
}

std::string versionText()
{
    return "viselitsa " VISELITSA_VERSION "\n"
           "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней\n"
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Это свободная программа: её можно изменять и распространять.\n"
           "Нет никаких гарантий в той мере, в какой это допускает закон.\n";
}

// An answer that did not reach its reader (a full disk, a closed pipe) is a failure.
int print(const std::string &text)
{
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "viselitsa: не удалось вывести ответ: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string first = argv[1];
    if (argc == 2 && first == "--help")
        return print(helpText());
    if (argc == 2 && first == "--version")
        return print(versionText());
    // The game itself takes no argument, so after an answered option or in its place any word
    // is one too many.
    const bool known = first == "--help" || first == "--version";
    const std::string refused = known ? argv[2] : first;
    const char *what = !known && refused.size() > 1 && refused[0] == '-' ? "неизвестный параметр"
                                                                         : "лишний аргумент";
    std::fprintf(stderr, "viselitsa: %s «%s»\n%sПодробнее: viselitsa --help\n", what,
        refused.c_str(), Usage);
    return 2;
}

} // namespace launcher
