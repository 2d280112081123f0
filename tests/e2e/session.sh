#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started through its launcher in the desktop sessions it meets.
#   x11:     under a private Xvfb the window's WM_CLASS is the StartupWMClass of the desktop
#            entry (docks match the two) and its title is empty.
#   wayland: under a weston of its own (drawing into a private Xvfb, which only takes the
#            test's pointer and keys to it) the game, given no X display, still starts, as a
#            Wayland window whose app id is the desktop entry's name; it shows no title-bar
#            buttons, and it lives through what the compositor asks of it (maximised, full
#            screen, a resize), keeping its size and answering the pointer. With both an X
#            server and a compositor, in a session that calls itself Wayland, it goes to X
#            (XWayland on a real desktop); a QT_QPA_PLATFORM=wayland of the player's own takes
#            it to Wayland. A start that fails there shows its box on Wayland, saying why.
#            The window is read from the compositor's side where it can be
#            (its scene graph), so no format of the client's protocol log matters.
#            Skipped (status 77) where weston or Qt's Wayland plugin is not installed.
# Usage: session.sh x11|wayland LAUNCHER GAME DESKTOP_FILE QT_PLATFORM_PLUGINS_DIR
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
mode=$1 launcher=$2 game=$(realpath "$3") desktop=$4 platforms=$5
wayland_plugin=$(wayland_plugin_in "$platforms")
app_id=$(basename "$desktop" .desktop)
need_tools Xvfb xdotool xprop 2>&1 || exit 1
if [ "$mode" = wayland ]; then
    if ! command -v weston >/dev/null || [ ! -e "$wayland_plugin" ]; then
        echo "SKIP: weston or Qt's Wayland plugin ($wayland_plugin) is not installed"
        exit 77
    fi
    need_tools weston-debug 2>&1 || exit 1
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
# start_xvfb [SCREEN]
start_xvfb() {
    xvfb_start "$work" "$@" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
    display=$xvfb_display
}

# A compositor of our own, in a runtime folder of our own, drawing its one output into a
# window on the X server of start_xvfb (so that xdotool can move its pointer and press its
# keys) and telling its scene graph to weston-debug.
socket=viselitsa-test
start_weston() {
    runtime=$work/runtime
    mkdir -m 700 "$runtime"
    # No animation: the fade-in at start takes the pointer for as long as it lasts, and a
    # window that zooms in is not yet where the scene graph says. No panel: a click that
    # went astray would start its terminal.
    printf '%s\n' '[shell]' startup-animation=none animation=none close-animation=none \
        focus-animation=none panel-position=none >"$work/weston.ini"
    DISPLAY=$display XDG_RUNTIME_DIR=$runtime weston --config="$work/weston.ini" \
        --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=$socket \
        --idle-time=0 --debug >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
    [ -S "$runtime/$socket" ] || fail "weston did not start: $(tail -n 20 "$work/weston.log")"
    for _ in $(seq 100); do
        output=$(DISPLAY=$display xdotool search --class 'Weston Compositor' 2>/dev/null \
            | head -n 1) && [ -n "$output" ] && break
        sleep 0.1
    done
    [ -n "$output" ] || fail "weston's output window did not show: $(tail -n 20 "$work/weston.log")"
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

# The game's toplevel as the compositor shows it: "left top right bottom" of the whole
# surface, then the top-left corner of its opaque part (the client area where the toolkit
# draws a frame of its own around it). Status 1 while the compositor shows none.
game_view() {
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 10 weston-debug scene-graph \
        2>/dev/null | awk -v pid="$game_pid" '
        /^[ \t]*View [0-9]+(-[0-9]+)* \(/ { mine = /role xdg_toplevel,/ && index($0, "PID " pid ","); next }
        function numbers() { sub(/->/, " "); split($0, n, /[^-0-9.]+/) }
        mine && /^[ \t]*position:/ {
            numbers(); x1 = n[2]; y1 = n[3]; x2 = n[4]; y2 = n[5]; ox = x1; oy = y1; got = 1
        }
        mine && /^[ \t]*\[opaque:/ { numbers(); ox = n[2]; oy = n[3] }
        END { if (!got) exit 1; printf "%d %d %d %d %d %d\n", x1, y1, x2, y2, ox, oy }'
}

# Waits until the compositor shows the game's toplevel (it maps a window only once it has a
# buffer). True once seen, false after 20 s or when the game ended.
wayland_window_mapped() {
    for _ in $(seq 100); do
        game_view >/dev/null && return 0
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

start_xvfb 1280x1024x24
start_weston
wayland=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client)

# What only the client's protocol log tells. libwayland names an object interface@id, or
# interface#id since its 1.23 (Debian 13): both are matched.
protocol_count() { grep -cE "$1" "$work/$log.err" || true; }
# Sizes that the compositor asked for (a configure of 0 x 0 leaves the size to the game).
asked_sizes() { protocol_count 'xdg_toplevel[@#][0-9]+\.configure\([1-9]'; }
popups_opened() { protocol_count 'get_popup\(new id xdg_popup[@#]'; }
popups_closed() { protocol_count 'xdg_popup[@#][0-9]+\.destroy\('; }
# grown COUNTER N: the counter is past N.
grown() { [ "$("$1")" -gt "$2" ]; }

# The pointer and the keys, given to the compositor through its output window.
# Weston follows the X pointer by its moves from where it last entered the output window, so
# each use of the pointer enters it anew from outside: the X screen is larger than the output.
enter_output() {
    DISPLAY=$display xdotool mousemove 1200 950 sleep 0.1 mousemove --window "$output" "$1" "$2" \
        sleep 0.1
}
click_at() { enter_output "$1" "$2" && DISPLAY=$display xdotool click 1; }
# click_form PLACE: clicks that place of the game's form (form_point), in the window whose
# content begins at cx, cy.
click_form() {
    local x y
    read -r x y < <(X=$cx Y=$cy form_point "$1") && click_at "$x" "$y"
}
press() { DISPLAY=$display xdotool "$@"; }

alive() {
    kill -0 "$game_pid" 2>/dev/null \
        || fail "$1: the game ended: $(grep -E 'error|fatal' "$work/$log.err" | grep -v '^\[' | head -n 3)"
}
view_size() {
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 _ < <(game_view) || return 1
    echo "$((x2 - x1)) x $((y2 - y1))"
}
# True once the game's window is back at the size it started with (and the game lives).
size_kept() { alive "$1" && [ "$(view_size)" = "$size" ]; }

# The game answers the pointer: a click on «Игра» in its menu bar opens the menu (a popup of
# its own), and Escape closes it again.
answers() {
    local opened closed cx cy
    alive "$1"
    read -r _ _ _ _ cx cy < <(game_view) || fail "$1: the compositor shows no game window"
    opened=$(popups_opened) closed=$(popups_closed)
    # Clicked again should a busy machine have lost the click on its way.
    for _ in 1 2 3; do
        click_form game-menu
        until_true 50 grown popups_opened "$opened" && break
    done
    [ "$(popups_opened)" -gt "$opened" ] || {
        alive "$1"
        fail "$1: the game does not answer: a click on its menu opened nothing" \
            "($(protocol_count 'wl_pointer[@#][0-9]+\.button\(') button events reached it)"
    }
    press key Escape
    until_true 100 grown popups_closed "$closed" \
        || { alive "$1"; fail "$1: the game's menu did not close on Escape"; }
}

# A request of the compositor's own: it must be seen asking for a size, and then the game
# must live, be back at its size within 10 s, and answer.
after_request() {
    local what=$1 asked=$2
    until_true 100 grown asked_sizes "$asked" \
        || { alive "$what"; fail "$what: the compositor never asked for a size"; }
    until_true 100 size_kept "$what" || { alive "$what"; fail "$what: the window is $(view_size), not $size"; }
    answers "$what"
}

# No X display for the game: it comes up on Wayland, named after its desktop entry.
log="wayland-only"
launch wayland-only "${wayland[@]}"
wayland_window_mapped || fail "no Wayland window: $(grep -v '^\[' "$work/wayland-only.err")"
is_the_game wayland-only
grep -qE "xdg_toplevel[@#][0-9]+\.set_app_id\(\"$app_id\"\)" "$work/wayland-only.err" \
    || fail "app id: $(grep -o 'set_app_id([^)]*)' "$work/wayland-only.err")"
read -r x1 y1 x2 y2 cx cy < <(game_view)
size="$((x2 - x1)) x $((y2 - y1))"

# Where Qt's own title bar draws its maximise button, 40 pixels left of the frame's right edge
# and 16 below its top. A window without those buttons takes the click as any other.
click_at $((x2 - 40)) $((y1 + 16))
answers "a click on the maximise button's place"
size_kept "a click on the maximise button's place" || fail "after the click the window is $(view_size), not $size"

# The compositor's own shortcuts, with the game's window focused by a click on its picture:
# Super+Shift+M maximises, Super+Shift+F makes the window full screen.
click_form picture
asked=$(asked_sizes)
press key super+shift+m
after_request "maximised by the compositor" "$asked"
asked=$(asked_sizes)
press key super+shift+f
after_request "made full screen by the compositor" "$asked"
# And a resize: Super and the right button dragged from inside the window.
read -r x1 y1 x2 y2 _ < <(game_view)
asked=$(asked_sizes)
enter_output $((x2 - 10)) $((y2 - 10))
press keydown super mousedown 3 mousemove_relative 60 60 sleep 0.3 mousemove_relative 80 80 \
    sleep 0.3 mouseup 3 keyup super
after_request "resized by the compositor" "$asked"
stop_game

# A start that fails in a Wayland-only session shows its box there, in English here, with the
# heading and the reason (read as a screen reader reads them, through a private session bus),
# and ends with status 1 once the box is closed.
bus_address='' bus=''
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
    | { read -r address; read -r pid; echo "bus_address=$address; bus=$pid"; })"
pids+=("$bus")
: >"$work/plain-file"
log="failure-box"
launch failure-box "${wayland[@]}" XDG_DATA_HOME="$work/plain-file" \
    DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
wayland_window_mapped || fail "a failed start showed no box on Wayland: $(grep -v '^\[' "$work/failure-box.err")"
reason="Cannot create the game folder '$work/plain-file/viselitsa': Not a directory"
# Its button is pressed through the same bus: where the compositor's keyboard focus goes on a
# click differs between weston's versions, and the box's keys are the X11 test's business.
text=$(DBUS_SESSION_BUS_ADDRESS=$bus_address timeout 30 /usr/bin/python3 \
    "$(dirname "${BASH_SOURCE[0]}")/../packaging/box-text.py" --press "$game_pid") \
    || fail "the box's text cannot be read, or its button cannot be pressed: $text"
[ "$text" = "The game could not be started."$'\n\n'"$reason" ] || fail "the box says: $text"
rc=0
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the box did not close when its button was pressed"
wait "$game_pid" || rc=$?
[ "$rc" = 1 ] || fail "exit status $rc after the box, expected 1"
grep -qxF "viselitsa: $reason" "$work/failure-box.err" || fail "no message on stderr"

# Both, in a session that calls itself Wayland (where Qt on its own would take Wayland): X.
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
wayland_window_mapped \
    || fail "QT_QPA_PLATFORM=wayland not honoured: $(grep -v '^\[' "$work/player-choice.err")"
[ -z "$(DISPLAY=$display xdotool search --pid "$game_pid" 2>/dev/null)" ] \
    || fail "QT_QPA_PLATFORM=wayland, yet the game has an X window"
stop_game
echo PASS
