# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the scripts and the tests that drive the real game share, so that a fix lands once:
# installing the Debian packages the machine lacks, a private X server, and waiting for a
# program's window. Sourced, not run:  . "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# Its functions hand their results to the caller in globals, each named where it is set:
# work and app (scratch_start), window (game_start), xvfb_pid and xvfb_display (xvfb_start).

# The scripts and tests type, convert and compare Cyrillic text (xdotool, iconv): in the one
# UTF-8 locale every Debian has, whatever the caller's (a minimal system has none set, the C
# locale, where xdotool cannot type Cyrillic).
export LC_ALL=C.UTF-8
unset LANGUAGE

# need_packages PACKAGE...: installs those of the packages that are not installed, with
# apt-get (through sudo when not root), and says which on stdout.
need_packages() {
    local missing=() pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Through env: sudo drops the caller's environment.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# until_true TRIES COMMAND...: runs COMMAND every 0.1 s until it succeeds, at most TRIES times.
until_true() {
    local tries=$1 t
    shift
    for ((t = 0; t < tries; t++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# need_tools TOOL...: fails, naming the first tool that is not on PATH and where it comes from.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null \
            || { echo "missing $tool (scripts/deps.sh test installs it)" >&2; return 1; }
    done
}

# wayland_plugin_in PLATFORMS: the path of Qt's Wayland plugin in Qt's platforms folder, by the
# name its release gives it (libqwayland.so since 6.10, libqwayland-generic.so before); the
# older name when neither is there, for the caller's message.
wayland_plugin_in() {
    if [ -e "$1/libqwayland.so" ]; then
        echo "$1/libqwayland.so"
    else
        echo "$1/libqwayland-generic.so"
    fi
}

# scratch_start: a fresh scratch folder in work, and the EXIT trap that ends the program whose
# pid is in app (if any) and the server of xvfb_start, then removes the folder. A script that
# wants to keep something from it (screenshots) defines keep_scratch, which runs first.
scratch_start() {
    work=$(mktemp -d)
    app=
    trap scratch_cleanup EXIT
}
scratch_cleanup() {
    if declare -F keep_scratch >/dev/null; then keep_scratch || true; fi
    [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true
    xvfb_stop
    rm -rf "$work"
}

# game_start PROGRAM [VAR=value...]: starts PROGRAM in the current folder with those settings,
# its output in $work/game.log, and waits for its window. Sets app and window; the status is
# window_of's (1: no window in time, 2: the program ended).
game_start() {
    local program=$1
    shift
    env "$@" "$program" >"$work/game.log" 2>&1 &
    app=$!
    # shellcheck disable=SC2034 # for the caller
    window=$(window_of "$app")
}

# xvfb_start DIR [SCREEN [LOG]]: starts a private Xvfb with one screen (default 1024x768x24),
# its output appended to LOG (default DIR/xvfb.log), and waits at most 10 s until it takes
# clients. Sets xvfb_pid and xvfb_display (":N", not exported). Fails, with the reason in the
# log, when the server did not come up. The caller's EXIT trap ends it with xvfb_stop.
xvfb_start() {
    local dir=$1 screen=${2:-1024x768x24} log=${3:-$1/xvfb.log}
    rm -f "$dir/display"
    # Xvfb picks a free display itself and writes its number once it accepts clients, so tests
    # that run in parallel never race for one. -noreset: a server that resets when its last
    # client leaves refuses the next one for a moment.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >>"$log" 2>&1 &
    xvfb_pid=$!
    until_true 100 test -s "$dir/display" || return 1
    # shellcheck disable=SC2034 # for the caller
    xvfb_display=:$(head -n 1 "$dir/display")
}

# xvfb_stop: ends the server xvfb_start started, if any; for the EXIT trap.
xvfb_stop() {
    [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# one_word_folder DIR WORD: fills the game folder DIR (made if missing) for a game whose word is
# known: six word files of the one line WORD (given in UTF-8, written in Windows-1251) and the two
# score files with their reset lines.
one_word_folder() {
    local dir=$1 word=$2 k
    mkdir -p "$dir"
    for k in 1 2 3 4 5 6; do printf '%s\n' "$word" | iconv -f UTF-8 -t CP1251 >"$dir/word$k.resurs"; done
    printf 'Velmorin 40\r\n' >"$dir/1.resurs"
    printf 'Velmorin 4\r\n' >"$dir/2.resurs"
}

# form_point PLACE [FACTOR]: prints "x y", the screen point of a place of the game's form that
# the scripts click, in the window whose top left corner is at X, Y (as
# `xdotool getwindowgeometry --shell` sets them) on a screen scaled by FACTOR (default 1).
# Counted from the window's corner, the menu bar included: the three menus, the name box, the
# letter box, the picture, and the score list that covers the window when it is shown.
form_point() {
    local dx dy
    case $1 in
    game-menu) dx=25 dy=10 ;;   # "Игра"
    words-menu) dx=75 dy=10 ;;  # "Слова"
    score-menu) dx=125 dy=10 ;; # "Счет"
    name) dx=100 dy=200 ;;
    letter-box) dx=36 dy=140 ;;
    picture) dx=100 dy=60 ;;
    score-list) dx=200 dy=150 ;;
    *) echo "form_point: no place $1" >&2; return 1 ;;
    esac
    awk -v x="$X" -v y="$Y" -v dx="$dx" -v dy="$dy" -v f="${2:-1}" \
        'BEGIN { printf "%d %d\n", x + int(dx * f + 0.5), y + int(dy * f + 0.5) }'
}
# mouse_to PLACE [FACTOR]: moves the pointer there, on the display in DISPLAY.
mouse_to() {
    local x y
    read -r x y < <(form_point "$@") && xdotool mousemove "$x" "$y"
}

# window_of PID: prints the first visible window of the process PID, polling every 0.2 s for
# at most 20 s on the display in DISPLAY. Polled rather than `xdotool search --sync`, which was
# seen giving up at once on a loaded machine. Status 1: no window in time; 2: the process ended.
window_of() {
    local pid=$1 found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 2
        sleep 0.2
    done
    return 1
}
