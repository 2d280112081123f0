# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the launcher's tests: the players' languages they run in. Sets `languages` to
# "en" and, where the Russian locale can be had (the system's, or built with localedef into
# FOLDER), "ru"; `language_env LANGUAGE` prints the environment settings of one, one a line.
# Usage: . languages.sh; find_languages FOLDER
find_languages() {
    local folder=$1
    languages=(en)
    russian_locpath=
    if [ "$(LC_ALL=ru_RU.UTF-8 locale charmap 2>/dev/null)" != UTF-8 ]; then
        mkdir -p "$folder"
        if localedef -i ru_RU -f UTF-8 "$folder/ru_RU.UTF-8" >/dev/null 2>&1; then
            russian_locpath=$folder
        else
            echo "no Russian locale to be had (package locales): English only" >&2
            return 0
        fi
    fi
    languages+=(ru)
}

language_env() {
    case $1 in
    en) echo LC_ALL=C.UTF-8 ;;
    ru)
        echo LC_ALL=ru_RU.UTF-8
        [ -z "$russian_locpath" ] || echo "LOCPATH=$russian_locpath"
        ;;
    esac
}
