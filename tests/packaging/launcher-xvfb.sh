#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real X server (a private Xvfb): the installed `viselitsa` started with an empty HOME
# creates the game folder and the game's window appears, with the game running in that folder;
# so does the build tree's launcher that scripts/run.sh starts, with the source tree's lists; a
# folder the launcher cannot make is reported in a dialog (in English, and in Russian under a
# Russian locale) whose heading and reason are read as a screen reader reads them, and it exits
# non-zero once that is closed; with the offscreen platform asked for, the failure is told on the
# terminal alone and the launcher ends at once, without a box nobody can see; in a Wayland-only
# session the game's start shows nothing of X11 on the terminal. Usage: launcher-xvfb.sh STAGE_DIR BUILD_TREE_LAUNCHER|- SOURCE_DATA_DIR, with the game's
# file names in VISELITSA_GAME_FILES (space-separated, the list in facts/CMakeLists.txt).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
stage=$1 build_launcher=$2 source_data=$3
read -ra files <<<"${VISELITSA_GAME_FILES:?the names of the game files, space-separated}"
scratch_start
fail() { echo "FAIL: $*"; [ ! -s "$work/err" ] || sed 's/^/  stderr: /' "$work/err"; exit 1; }
# shellcheck source=tests/packaging/languages.sh
. "$(dirname "${BASH_SOURCE[0]}")/languages.sh"
find_languages "$work/locales"

xvfb_start "$work" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=$xvfb_display
# A private session bus, for the accessibility bus that the dialog's text is read through.
bus=
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
    | { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS=$address; bus=$pid"; })"
keep_scratch() { [ -z "$bus" ] || kill "$bus" 2>/dev/null || true; }

# Starts a launcher in the background with a bare environment.
# Arguments: the launcher, HOME, then further VAR=value settings. Sets app.
launch() {
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$2" \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "${@:3}" "$1" \
        </dev/null >"$work/out" 2>"$work/err" &
    app=$!
}

# The game, exec'ed in place of the launcher, shows its window with the new folder as its
# working directory, and the folder holds the lists the launcher ships.
# Arguments: the launcher, the game it must start, the folder holding the lists it copies.
expect_game_in_folder() {
    local home
    home=$work/home-$(basename "$1")
    mkdir -p "$home"
    launch "$1" "$home"
    local window
    window=$(window_of "$app") || true
    [ -n "$window" ] || fail "$1: no game window appeared"
    # Started with no locale set, as on a minimal system: the toolkit has no cause to complain.
    ! grep -qi locale "$work/err" || fail "$1: a warning about the locale"
    local folder=$home/.local/share/viselitsa
    [ "$(readlink "/proc/$app/exe")" = "$(readlink -f "$2")" ] \
        || fail "$1: the window belongs to $(readlink "/proc/$app/exe"), not the game $2"
    [ "$(readlink "/proc/$app/cwd")" = "$folder" ] \
        || fail "$1: the game runs in $(readlink "/proc/$app/cwd"), not $folder"
    for f in "${files[@]}"; do
        cmp -s "$3/$f" "$folder/$f" || fail "$1: $f not copied from $3"
    done
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

expect_game_in_folder "$stage/usr/games/viselitsa" "$stage/usr/libexec/viselitsa/viselitsa" \
    "$stage/usr/share/games/viselitsa"
if [ "$build_launcher" != - ]; then
    expect_game_in_folder "$build_launcher" "$(dirname "$build_launcher")/viselitsa" "$source_data"
fi

# An uncreatable folder: the message goes to stderr and to a dialog, which says, in the
# player's language, that the game could not be started and why (the same line); closing the
# dialog ends the launcher with a failure status.
: > "$work/plain-file"
for language in "${languages[@]}"; do
    mapfile -t settings < <(language_env "$language")
    not_dir=$(env -i "${settings[@]}" bash -c 'cd /etc/passwd' 2>&1 | sed 's/.*: //' || true)
    if [ "$language" = ru ]; then
        heading="Игру не удалось запустить."
        message="Не удалось создать папку игры «$work/plain-file/viselitsa»: $not_dir"
    else
        heading="The game could not be started."
        message="Cannot create the game folder '$work/plain-file/viselitsa': $not_dir"
    fi
    launch "$stage/usr/games/viselitsa" "$work" XDG_DATA_HOME="$work/plain-file" "${settings[@]}"
    window=$(window_of "$app") || true
    [ -n "$window" ] || fail "$language: no dialog appeared"
    [ "$(xdotool getwindowname "$window")" = "Виселица" ] \
        || fail "$language: dialog titled '$(xdotool getwindowname "$window")'"
    [ "$(head -n 1 "$work/err")" = "viselitsa: $message" ] || fail "$language: no message on stderr"
    text=$(timeout 30 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/box-text.py" "$app") \
        || fail "$language: the dialog's text cannot be read"
    [ "$text" = "$heading"$'\n\n'"$message" ] || fail "$language: the dialog says: $text"
    xdotool windowfocus --sync "$window" key Return
    rc=0
    timeout 10 tail --pid="$app" -f /dev/null || fail "the launcher did not end when the dialog closed"
    wait "$app" || rc=$?
    app=
    [ "$rc" = 1 ] || fail "$language: exit status $rc after the dialog, expected 1"
done

# The offscreen platform asked for, with an X display there: the failure is told on stderr and
# the launcher ends, holding no dialog that nobody can see.
for platform in offscreen minimal; do
    rc=0
    timeout 20 env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work" \
        XDG_DATA_HOME="$work/plain-file" QT_QPA_PLATFORM=$platform "$stage/usr/games/viselitsa" \
        </dev/null >"$work/out" 2>"$work/err" || rc=$?
    [ "$rc" = 1 ] || fail "$platform with DISPLAY set: exit status $rc, expected 1 at once"
    grep -qxF "viselitsa: Cannot create the game folder '$work/plain-file/viselitsa': Not a directory" \
        "$work/err" || fail "$platform with DISPLAY set: no message on stderr"
done

# A Wayland-only session (no DISPLAY) whose compositor is gone: the game fails on Wayland,
# and the player's terminal shows no attempt at X11 ("could not connect to display").
rc=0
env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-gone \
    "$stage/usr/games/viselitsa" </dev/null >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] || fail "Wayland only: exit status $rc, expected 1"
grep -q wayland "$work/err" || fail "Wayland only: the game did not try Wayland"
! grep -q 'qt.qpa.xcb\|could not connect to display\|plugin "xcb"' "$work/err" || fail "Wayland only: X11 was tried"
echo PASS
