#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The `viselitsa` command line: --help and --version are answered on stdout with status 0 and
# no window, even where a display is set but cannot be reached; any other argument gets a short
# usage message on stderr and status 2; an answer that cannot be written is status 1; with no
# display at all, or with an X display nobody serves, the launcher says so in one line and
# ends with status 1. None of these
# touches the game folder. All of it in English (the C locale) and, where the Russian locale
# can be had, in Russian. Usage: launcher-command.sh LAUNCHER VERSION
set -euo pipefail
launcher=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }
# shellcheck source=tests/packaging/languages.sh
. "$(dirname "${BASH_SOURCE[0]}")/languages.sh"
find_languages "$work/locales"

for language in "${languages[@]}"; do
if [ "$language" = ru ]; then
    usage='Использование: viselitsa [--help | --version]'
    unknown=неизвестный\ параметр extra=лишний\ аргумент open=« close=»
    unwritten='не удалось вывести ответ' no_display='не заданы ни DISPLAY, ни WAYLAND_DISPLAY'
    no_server='на дисплее «:65001» (DISPLAY) не отвечает X-сервер'
else
    usage='Usage: viselitsa [--help | --version]'
    unknown=unknown\ option extra=extra\ argument open=\' close=\'
    unwritten='cannot write the answer' no_display='neither DISPLAY nor WAYLAND_DISPLAY is set'
    no_server="no X server answers at the display ':65001'"
fi
# case; display (none, or DISPLAY=:65001 that nobody serves); arguments; status; stdout's
# first line (or "-" for empty); a piece stderr must contain (or "-" for empty)
while IFS=';' read -r case display args status first err; do
    case=$language-$case
    home=$work/$case
    mkdir -p "$home"
    env=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home")
    mapfile -t -O ${#env[@]} env < <(language_env "$language")
    [ "$display" = none ] || env+=("$display")
    read -ra argv <<<"$args"
    [ "$args" != '<empty>' ] || argv=('')
    out=$work/$case.out
    [ "$case" != "$language-help-to-full-disk" ] || out=/dev/full
    rc=0
    env -i "${env[@]}" "$launcher" "${argv[@]}" </dev/null >"$out" 2>"$work/$case.err" || rc=$?
    [ "$rc" = "$status" ] || fail "exit status $rc, expected $status; stderr: $(cat "$work/$case.err")"
    if [ "$out" != /dev/full ]; then
        if [ "$first" = - ]; then
            [ ! -s "$out" ] || fail "stdout not empty: $(head -n 3 "$out")"
        else
            [ "$(head -n 1 "$out")" = "$first" ] || fail "stdout begins '$(head -n 1 "$out")'"
        fi
    fi
    if [ "$err" = - ]; then
        [ ! -s "$work/$case.err" ] || fail "stderr not empty: $(cat "$work/$case.err")"
    else
        grep -qF -- "$err" "$work/$case.err" || fail "stderr lacks '$err': $(cat "$work/$case.err")"
    fi
    [ -z "$(ls -A "$home")" ] || fail "the home folder was touched: $(ls -A "$home")"
done <<TABLE
help;DISPLAY=:65001;--help;0;$usage;-
help-no-display;none;--help;0;$usage;-
version;DISPLAY=:65001;--version;0;viselitsa $version;-
unknown-option;DISPLAY=:65001;--fullscreen;2;-;$unknown $open--fullscreen$close
short-option;DISPLAY=:65001;-h;2;-;$unknown $open-h$close
toolkit-option;DISPLAY=:65001;-platform offscreen;2;-;$unknown $open-platform$close
a-word;DISPLAY=:65001;word1.resurs;2;-;$extra ${open}word1.resurs$close
empty-argument;DISPLAY=:65001;<empty>;2;-;$extra $open$close
help-and-more;DISPLAY=:65001;--help --version;2;-;$extra $open--version$close
help-to-full-disk;DISPLAY=:65001;--help;1;-;$unwritten
no-display;none;;1;-;$no_display
stale-display;DISPLAY=:65001;;1;-;$no_server
TABLE

# The usage message is short: the offence, the usage line, where to read more.
case=$language-usage-message
[ "$(wc -l <"$work/$language-unknown-option.err")" = 3 ] || fail "$(cat "$work/$language-unknown-option.err")"
grep -qxF "$usage" "$work/$language-unknown-option.err" \
    || fail "no usage line: $(cat "$work/$language-unknown-option.err")"
# Without a display, or with one nobody serves: exactly one line, and no toolkit abort.
for case in "$language-no-display" "$language-stale-display"; do
    [ "$(wc -l <"$work/$case.err")" = 1 ] || fail "$(cat "$work/$case.err")"
done
# The help names the folder the game would play in.
case=$language-help-folder
grep -qF "$work/$language-help/.local/share/viselitsa" "$work/$language-help.out" \
    || fail "$(cat "$work/$language-help.out")"
done

# Each language has its own answers: the Russian ones are not the English ones left as they were.
case="languages-differ"
if [ "${#languages[@]}" = 2 ]; then
    ! cmp -s "$work/en-help.out" "$work/ru-help.out" || fail "the same help in English and Russian"
fi

[ "$failures" = 0 ] || exit 1
echo PASS
