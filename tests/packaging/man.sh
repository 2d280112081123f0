#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed manual pages, English and Russian, format without a warning from groff or man,
# give mandb a NAME line to index, have the sections a player looks for, and every path they
# name under /usr is one the install holds; their title line carries the project's version.
# Usage: man.sh STAGE_DIR VERSION
set -euo pipefail
stage=$1 version=$2
failures=0
fail() { echo "FAIL [$page]: $*"; failures=$((failures + 1)); }

while read -r page lang sections; do
    file=$stage/usr/share/man/$page
    [ -f "$file" ] || { fail "not installed"; continue; }
    name=$(basename "$file" .6)
    grep -q "^\.TH .* \"viselitsa $version\" " "$file" || fail "the .TH line is not for $version"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) \
        || fail "man failed: $warnings"
    [ -z "$warnings" ] || fail "warnings: $warnings"
    whatis=$(lexgrog "$file") || fail "lexgrog finds no NAME line: $whatis"
    grep -q "\"$name - ." <<<"$whatis" || fail "NAME line is not about $name: $whatis"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$file" 2>/dev/null)
    for section in ${sections//,/ }; do
        grep -qx "${section//_/ }" <<<"$text" || fail "no section ${section//_/ } ($lang)"
    done
    for path in $(grep -o '/usr/[^ ,;)]*' <<<"$text" | sort -u); do
        [ -e "$stage$path" ] || fail "names $path, which is not installed"
    done
done <<'PAGES'
man6/viselitsa.6 en NAME,SYNOPSIS,DESCRIPTION,OPTIONS,THE_GAME_FOLDER,WORD_FILES,EXIT_STATUS,FILES
man6/viselitsa-words.6 en NAME,SYNOPSIS,DESCRIPTION,OPTIONS,WORD_FILES,EXIT_STATUS,FILES
ru/man6/viselitsa.6 ru ИМЯ,ОБЗОР,ОПИСАНИЕ,ПАРАМЕТРЫ,ПАПКА_ИГРЫ,ФАЙЛЫ_СЛОВ,КОД_ВОЗВРАТА,ФАЙЛЫ
ru/man6/viselitsa-words.6 ru ИМЯ,ОБЗОР,ОПИСАНИЕ,ПАРАМЕТРЫ,ФАЙЛЫ_СЛОВ,КОД_ВОЗВРАТА,ФАЙЛЫ
PAGES

[ "$failures" = 0 ] || exit 1
echo PASS
