#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed launcher prepares the player's game folder and starts the game in it: on first
# start it copies the shipped word lists and score files, later it never replaces a file that
# is there; a folder it cannot make is reported (in English, and in Russian under a Russian
# locale), and the game is not started; the game is asked for the window system the session
# has. The game is a stand-in script here (this test needs no display); the launcher finds it,
# as it finds the real one, beside itself in the install. Usage: launcher-folder.sh STAGE_DIR SHIPPED_DATA_DIR,
# with the game's file names in VISELITSA_GAME_FILES (space-separated; CMake passes the list it
# sets in facts/CMakeLists.txt).
set -euo pipefail
stage=$1 shipped=$2
read -ra files <<<"${VISELITSA_GAME_FILES:?the names of the game files, space-separated}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }
# shellcheck source=tests/packaging/languages.sh
. "$(dirname "${BASH_SOURCE[0]}")/languages.sh"
find_languages "$work/locales"

# A copy of the install whose game prints where it runs and with how many arguments.
prefix=$work/prefix
mkdir -p "$prefix/games" "$prefix/libexec/viselitsa" "$prefix/share/games"
cp "$stage/usr/games/viselitsa" "$prefix/games/"
cp -r "$stage/usr/share/games/viselitsa" "$prefix/share/games/"
cp -r "$stage/usr/share/locale" "$prefix/share/"
cat > "$prefix/libexec/viselitsa/viselitsa" <<'GAME'
#!/bin/sh
echo "game started in $(pwd -P) with $# arguments"
echo "window system ${QT_QPA_PLATFORM-<unset>}"
echo "locale LC_ALL=${LC_ALL-<unset>} LC_CTYPE=${LC_CTYPE-<unset>} LANG=${LANG-<unset>}"
exit 42
GAME
chmod +x "$prefix/libexec/viselitsa/viselitsa"

# Runs the launcher with an otherwise empty environment (no display: a failure must not wait
# for a dialog; the offscreen platform chosen, so the launcher does not refuse to start) from
# $work/cwd, in the language $language (English unless set). Arguments: HOME, then optionally
# XDG_DATA_HOME.
launch() {
    local env=(PATH=/usr/bin:/bin HOME="$1" QT_QPA_PLATFORM=offscreen)
    mapfile -t -O ${#env[@]} env < <(language_env "${language:-en}")
    [ $# -lt 2 ] || env+=(XDG_DATA_HOME="$2")
    mkdir -p "$work/cwd"
    rc=0
    (cd "$work/cwd" && env -i "${env[@]}" "$prefix/games/viselitsa" \
        </dev/null >"$work/out" 2>"$work/err") || rc=$?
}

# The folder holds exactly the game files, each equal to the shipped one.
expect_fresh_folder() {
    local folder=$1
    [ "$rc" = 42 ] || fail "exit status $rc, not the game's 42; stderr: $(cat "$work/err")"
    grep -qx "game started in $folder with 0 arguments" "$work/out" \
        || fail "game did not start in $folder: $(cat "$work/out")"
    [ "$(ls -A "$folder" | LC_ALL=C sort)" = "$(printf '%s\n' "${files[@]}" | LC_ALL=C sort)" ] \
        || fail "folder holds: $(ls -A "$folder" | tr '\n' ' ')"
    for f in "${files[@]}"; do
        cmp -s "$shipped/$f" "$folder/$f" || fail "$f differs from the shipped file"
    done
}

# First start, for each way of giving (or not giving) XDG_DATA_HOME.
while IFS='|' read -r case xdg where; do
    home=$work/$case/home
    mkdir -p "$home"
    if [ "$xdg" = "<unset>" ]; then launch "$home"; else launch "$home" "${xdg//@/$work}"; fi
    folder=${where//@/$work}
    expect_fresh_folder "$folder"
    [ "$(stat -c %a "$folder")" = 700 ] || fail "new folder has mode $(stat -c %a "$folder")"
    [ ! -e "$work/cwd/rel" ] || fail "a relative XDG_DATA_HOME was used"
done <<'CASES'
unset|<unset>|@/unset/home/.local/share/viselitsa
empty||@/empty/home/.local/share/viselitsa
relative|rel/data|@/relative/home/.local/share/viselitsa
absolute|@/xdg/data/|@/xdg/data/viselitsa
CASES

case=existing-files-kept
home=$work/$case
folder=$home/.local/share/viselitsa
mkdir -p "$folder" "$work/outside"
printf 'Name 99\r\nName 7' > "$folder/1.resurs"          # the player's scores
printf '\xca\xce\xd2\r\n' > "$folder/word3.resurs"       # an edited list
ln -s "$work/outside/target" "$folder/2.resurs"          # a dangling link must not be followed
launch "$home"
[ "$rc" = 42 ] || fail "exit status $rc; stderr: $(cat "$work/err")"
[ "$(cat "$folder/1.resurs")" = $'Name 99\r\nName 7' ] || fail "1.resurs was overwritten"
[ "$(od -An -tx1 "$folder/word3.resurs" | tr -d ' ')" = caced20d0a ] \
    || fail "word3.resurs was overwritten"
[ -L "$folder/2.resurs" ] && [ ! -e "$work/outside/target" ] || fail "2.resurs link was followed"
for f in "${files[@]}"; do
    case $f in 1.resurs | 2.resurs | word3.resurs) continue ;; esac # the player's, above
    cmp -s "$shipped/$f" "$folder/$f" || fail "missing $f was not copied"
done
[ "$(ls -A "$folder" | wc -l)" = "${#files[@]}" ] \
    || fail "stray files left: $(ls -A "$folder" | tr '\n' ' ')"

# The failures, in each language, word for word with the system's reason: each part in its
# place, so that a translation that swaps them does not pass.
for language in "${languages[@]}"; do
if [ "$language" = ru ]; then
    cannot_create='Не удалось создать папку игры «%s»' cannot_read='Не удалось прочитать файл игры «%s»'
    cannot_start='Не удалось запустить игру «%s»'
else
    cannot_create="Cannot create the game folder '%s'" cannot_read="Cannot read the game's file '%s'"
    cannot_start="Cannot start the game '%s'"
fi
# The system's reasons in the language, from its own catalogue.
mapfile -t settings < <(language_env "$language")
not_dir=$(env -i "${settings[@]}" bash -c 'cd /etc/passwd' 2>&1 | sed 's/.*: //' || true)
no_file=$(env -i "${settings[@]}" bash -c 'cd /nonexistent' 2>&1 | sed 's/.*: //' || true)

case=$language-uncreatable-folder
home=$work/$case
mkdir -p "$home"
: > "$home/plain-file"
launch "$home" "$home/plain-file"
[ "$rc" != 0 ] && [ "$rc" != 42 ] || fail "exit status $rc"
# shellcheck disable=SC2059 # the message is the pattern
grep -qF "$(printf "$cannot_create" "$home/plain-file/viselitsa"): $not_dir" "$work/err" \
    || fail "no clear message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the game was started"

case=$language-shipped-file-missing
home=$work/$case
mkdir -p "$home"
mv "$prefix/share/games/viselitsa/word4.resurs" "$work/word4.resurs"
launch "$home"
mv "$work/word4.resurs" "$prefix/share/games/viselitsa/word4.resurs"
[ "$rc" != 0 ] && [ "$rc" != 42 ] || fail "exit status $rc"
# shellcheck disable=SC2059 # the message is the pattern
[ "$(cat "$work/err")" = "viselitsa: $(printf "$cannot_read" "$prefix/games/../share/games/viselitsa/word4.resurs"): $no_file" ] \
    || fail "no clear message: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the game was started"
launch "$home"                                           # the next start completes the folder
expect_fresh_folder "$home/.local/share/viselitsa"

case=$language-game-missing
home=$work/$case
mkdir -p "$home"
mv "$prefix/libexec/viselitsa/viselitsa" "$work/game"
launch "$home"
mv "$work/game" "$prefix/libexec/viselitsa/viselitsa"
[ "$rc" != 0 ] && [ "$rc" != 42 ] || fail "exit status $rc"
# shellcheck disable=SC2059 # the message is the pattern
[ "$(cat "$work/err")" = "viselitsa: $(printf "$cannot_start" "$prefix/games/../libexec/viselitsa/viselitsa"): $no_file" ] \
    || fail "no clear message: $(cat "$work/err")"
done
language=

# Local X displays, in the abstract namespace as the X servers of Linux listen: one where
# something takes connections, one where nobody does (a session that has closed).
python3 - "$work/displays" <<'PY' &
import socket, sys, time
def bound(n):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.bind("\0/tmp/.X11-unix/X%d" % n)
        return s
    except OSError:
        s.close()
import os
free = [n for n in range(7000, 7400) if not os.path.exists("/tmp/.X11-unix/X%d" % n)]
listening = next(s for s in map(bound, free) if s)
listening.listen(16)
stale = next(n for n in reversed(free) if (s := bound(n)) and not s.close())
with open(sys.argv[1] + ".new", "w") as f:
    f.write("%s %d\n" % (listening.getsockname()[len("\0/tmp/.X11-unix/X"):], stale))
os.rename(sys.argv[1] + ".new", sys.argv[1])
time.sleep(300)
PY
listener=$!
trap 'kill "$listener" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/displays" ] && break; sleep 0.05; done
read -r served stale <"$work/displays"

# The window system the game is asked for: X11 first where there is an X display (XWayland in
# a Wayland session), Wayland alone in a Wayland-only session, whose X11 attempt would only
# print its failure on the player's terminal; the player's own choice is kept. An X display
# that nobody serves, with no Wayland to fall back on, is refused in one line of the
# launcher's own, not with the toolkit's abort.
while IFS='|' read -r case settings asked; do
    home=$work/$case
    mkdir -p "$home"
    read -ra settings <<<"$settings"
    rc=0
    env -i PATH=/usr/bin:/bin HOME="$home" "${settings[@]}" "$prefix/games/viselitsa" \
        </dev/null >"$work/out" 2>"$work/err" || rc=$?
    if [ "$asked" = refused ]; then
        [ "$rc" = 1 ] || fail "exit status $rc, not 1; stdout: $(cat "$work/out")"
        [ ! -s "$work/out" ] || fail "the game was started: $(cat "$work/out")"
        [ "$(cat "$work/err")" = "viselitsa: no X server answers at the display '${settings[0]#DISPLAY=}' (DISPLAY): start the game in a graphical session" ] \
            || fail "stderr: $(cat "$work/err")"
        continue
    fi
    [ "$rc" = 42 ] || fail "exit status $rc, not the game's 42; stderr: $(cat "$work/err")"
    grep -qxF "window system $asked" "$work/out" || fail "the game was asked for: $(cat "$work/out")"
done <<CASES
x11|DISPLAY=:$served|xcb;wayland
x11-screen|DISPLAY=unix:$served.0|xcb;wayland
wayland-only|WAYLAND_DISPLAY=wayland-0|wayland
empty-display|DISPLAY= WAYLAND_DISPLAY=wayland-0|wayland
both|DISPLAY=:$served WAYLAND_DISPLAY=wayland-0|xcb;wayland
stale-x11|DISPLAY=:$stale|refused
stale-x11-screen|DISPLAY=:$stale.0|refused
stale-x11-and-wayland|DISPLAY=:$stale WAYLAND_DISPLAY=wayland-0|xcb;wayland
remote-x11|DISPLAY=localhost:$stale|xcb;wayland
players-choice|WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb|xcb
players-choice-stale|DISPLAY=:$stale QT_QPA_PLATFORM=xcb|xcb
CASES

# The locale the game gets: where the character type would be C or POSIX (no locale set, as
# on a minimal system), C.UTF-8 in its place, which the toolkit needs; the player's own kept.
while IFS='|' read -r case settings got; do
    home=$work/$case
    mkdir -p "$home"
    read -ra settings <<<"$settings"
    rc=0
    env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen "${settings[@]}" \
        "$prefix/games/viselitsa" </dev/null >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" = 42 ] || fail "exit status $rc, not the game's 42; stderr: $(cat "$work/err")"
    grep -qxF "locale $got" "$work/out" || fail "the game got: $(grep '^locale ' "$work/out")"
done <<'CASES'
no-locale||LC_ALL=<unset> LC_CTYPE=C.UTF-8 LANG=<unset>
empty-lang|LANG=|LC_ALL=<unset> LC_CTYPE=C.UTF-8 LANG=
lang-c|LANG=C|LC_ALL=<unset> LC_CTYPE=C.UTF-8 LANG=C
lang-posix|LANG=POSIX|LC_ALL=<unset> LC_CTYPE=C.UTF-8 LANG=POSIX
all-c|LC_ALL=C LANG=ru_RU.UTF-8|LC_ALL=C.UTF-8 LC_CTYPE=<unset> LANG=ru_RU.UTF-8
ctype-c|LC_CTYPE=POSIX LANG=ru_RU.UTF-8|LC_ALL=<unset> LC_CTYPE=C.UTF-8 LANG=ru_RU.UTF-8
players-lang|LANG=ru_RU.UTF-8|LC_ALL=<unset> LC_CTYPE=<unset> LANG=ru_RU.UTF-8
players-ctype|LANG=C LC_CTYPE=ru_RU.UTF-8|LC_ALL=<unset> LC_CTYPE=ru_RU.UTF-8 LANG=C
players-all|LC_ALL=C.UTF-8 LC_CTYPE=C|LC_ALL=C.UTF-8 LC_CTYPE=C LANG=<unset>
CASES

[ "$failures" = 0 ] || exit 1
echo PASS
