#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started through its launcher in the desktop sessions it meets.
#   x11:     under a private Xvfb the window's WM_CLASS is the StartupWMClass of the desktop
#            entry (docks match the two) and its title is empty.
#   wayland: under a headless weston with no X server the game still starts, as a Wayland
#            window whose app id is the desktop entry's name; with both an X server and a
#            compositor, in a session that calls itself Wayland, it goes to X (XWayland on a
#            real desktop); a QT_QPA_PLATFORM=wayland of the player's own takes it to Wayland.
#            Skipped (status 77) where weston or Qt's Wayland plugin is not installed.
# Usage: session.sh x11|wayland LAUNCHER GAME DESKTOP_FILE QT_WAYLAND_PLUGIN
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
mode=$1 launcher=$2 game=$(realpath "$3") desktop=$4 wayland_plugin=$5
app_id=$(basename "$desktop" .desktop)
need_tools Xvfb xdotool xprop 2>&1 || exit 1
if [ "$mode" = wayland ]; then
    if ! command -v weston >/dev/null || [ ! -e "$wayland_plugin" ]; then
        echo "SKIP: weston or Qt's Wayland plugin ($wayland_plugin) is not installed"
        exit 77
    fi
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# An X server of our own; its display is passed on explicitly, never through DISPLAY.
start_xvfb() {
    xvfb_start "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
    display=$xvfb_display
}

# A compositor of our own, in a runtime folder of our own.
start_weston() {
    runtime=$work/runtime
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=viselitsa-test \
        --idle-time=0 >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$runtime/viselitsa-test" ] && break; sleep 0.1; done
    [ -S "$runtime/viselitsa-test" ] || fail "weston did not start: $(tail -n 20 "$work/weston.log")"
}

# Starts the launcher with a bare environment and the given settings; sets game_pid. Its
# stderr (with WAYLAND_DEBUG=client: the Wayland requests and events) goes to $work/$1.err.
launch() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    env -i PATH=/usr/bin:/bin HOME="$work/$name" "$@" "$launcher" </dev/null \
        >"$work/$name.out" 2>"$work/$name.err" &
    game_pid=$!
    pids+=("$game_pid")
}

# The game's X window, within 20 s, or nothing.
x_window() { DISPLAY=$display window_of "$game_pid"; }

# Waits until the game's Wayland toplevel is mapped: after the compositor's first configure
# the client attached a buffer to its surface. True once seen, false after 20 s.
wayland_window_mapped() {
    for _ in $(seq 100); do
        if sed -n '/xdg_toplevel@[0-9]*\.configure(/,$p' "$work/$1.err" \
            | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'; then
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

is_the_game() {
    [ "$(readlink "/proc/$game_pid/exe")" = "$game" ] \
        || fail "$1: the process is $(readlink "/proc/$game_pid/exe"), not the game $game"
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

if [ "$mode" = x11 ]; then
    start_xvfb
    launch x11 DISPLAY="$display"
    window=$(x_window) || fail "no window: $(cat "$work/x11.err")"
    is_the_game x11
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ -n "$wm_class" ] || fail "$desktop has no StartupWMClass"
    # WM_CLASS holds the instance and the class; docks match either against StartupWMClass.
    got=$(DISPLAY=$display xprop -id "$window" WM_CLASS)
    [ "$got" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] \
        || fail "$got, but the desktop entry's StartupWMClass is $wm_class"
    # Set, and empty: xprop prints nothing after the "=" (an unset one reads "not found").
    for property in WM_NAME _NET_WM_NAME; do
        got=$(DISPLAY=$display xprop -id "$window" "$property")
        [[ "$got" =~ ^$property\([A-Z0-9_]+\)\ =\ ?$ ]] || fail "$got"
    done
    stop_game
    echo PASS
    exit 0
fi

start_weston
wayland=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=viselitsa-test WAYLAND_DEBUG=client)

# No X server at all: the game comes up on Wayland, named after its desktop entry.
launch wayland-only "${wayland[@]}"
wayland_window_mapped wayland-only || fail "no Wayland window: $(grep -v '^\[' "$work/wayland-only.err")"
is_the_game wayland-only
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/wayland-only.err" \
    || fail "app id: $(grep -o 'set_app_id([^)]*)' "$work/wayland-only.err")"
stop_game

# Both, in a session that calls itself Wayland (where Qt on its own would take Wayland): X.
start_xvfb
session=(XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE DISPLAY="$display")
launch both "${wayland[@]}" "${session[@]}"
if ! x_window >/dev/null; then
    ! grep -q 'xdg_toplevel' "$work/both.err" || fail "with both, the game went to Wayland"
    fail "no X window with both: $(grep -v '^\[' "$work/both.err")"
fi
is_the_game both
! grep -q 'xdg_toplevel' "$work/both.err" || fail "with both, the game also made a Wayland window"
stop_game

# Both, and the player asks for Wayland: Wayland, and no X window.
launch player-choice "${wayland[@]}" "${session[@]}" QT_QPA_PLATFORM=wayland
wayland_window_mapped player-choice \
    || fail "QT_QPA_PLATFORM=wayland not honoured: $(grep -v '^\[' "$work/player-choice.err")"
[ -z "$(DISPLAY=$display xdotool search --pid "$game_pid" 2>/dev/null)" ] \
    || fail "QT_QPA_PLATFORM=wayland, yet the game has an X window"
stop_game
echo PASS
