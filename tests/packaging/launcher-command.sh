#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The `viselitsa` command line: --help and --version are answered on stdout with status 0 and
# no window, even where a display is set but cannot be reached; any other argument gets a short
# usage message on stderr and status 2; an answer that cannot be written is status 1; with no
# display at all the launcher says so in one line and ends with status 1. None of these
# touches the game folder. Usage: launcher-command.sh LAUNCHER VERSION
set -euo pipefail
launcher=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

usage='Использование: viselitsa [--help | --version]'
# case; display (none, or DISPLAY=:65001 that nobody serves); arguments; status; stdout's
# first line (or "-" for empty); a piece stderr must contain (or "-" for empty)
while IFS=';' read -r case display args status first err; do
    home=$work/$case
    mkdir -p "$home"
    env=(PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home")
    [ "$display" = none ] || env+=("$display")
    read -ra argv <<<"$args"
    [ "$args" != '<empty>' ] || argv=('')
    out=$work/$case.out
    [ "$case" != help-to-full-disk ] || out=/dev/full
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
unknown-option;DISPLAY=:65001;--fullscreen;2;-;неизвестный параметр «--fullscreen»
short-option;DISPLAY=:65001;-h;2;-;неизвестный параметр «-h»
toolkit-option;DISPLAY=:65001;-platform offscreen;2;-;неизвестный параметр «-platform»
a-word;DISPLAY=:65001;word1.resurs;2;-;лишний аргумент «word1.resurs»
empty-argument;DISPLAY=:65001;<empty>;2;-;лишний аргумент «»
help-and-more;DISPLAY=:65001;--help --version;2;-;лишний аргумент «--version»
help-to-full-disk;DISPLAY=:65001;--help;1;-;не удалось вывести ответ
no-display;none;;1;-;не заданы ни DISPLAY, ни WAYLAND_DISPLAY
TABLE

# The usage message is short: the offence, the usage line, where to read more.
case=usage-message
[ "$(wc -l <"$work/unknown-option.err")" = 3 ] || fail "$(cat "$work/unknown-option.err")"
grep -qxF "$usage" "$work/unknown-option.err" || fail "no usage line: $(cat "$work/unknown-option.err")"
# Without a display: exactly one line, and no toolkit abort.
case=no-display-line
[ "$(wc -l <"$work/no-display.err")" = 1 ] || fail "$(cat "$work/no-display.err")"
# The help names the folder the game would play in.
case=help-folder
grep -qF "$work/help/.local/share/viselitsa" "$work/help.out" || fail "$(cat "$work/help.out")"

[ "$failures" = 0 ] || exit 1
echo PASS
