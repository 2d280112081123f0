#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started through its launcher on the desktops its players use, each in a private Xvfb
# that only carries the test's pointer and keys:
#   weston-xwayland  weston's X11 window manager maximises, makes full screen and resizes the
#                    X11 window (a session's DISPLAY is the launcher's choice): the window must
#                    be given the other size and be back at its own within 10 s.
#   mutter-xwayland  GNOME's compositor, nested: it must allow the close (and neither maximise nor
#                    minimise), keep the window's size when asked to maximise it or make it full
#                    screen, and Alt+F4 must end the game with status 0. Where mutter has no
#                    --nested, a headless one, closing it as its window list does.
#   mutter-wayland   the same compositor, the game a Wayland window: Alt+F4 ends it with status 0,
#                    three times over.
#   openbox-small    a 1024 x 600 screen at the scale factor 2: the window, its title bar
#                    included, lies on the screen; Alt+F4 ends it, status 0.
#   openbox-panel    a 1024 x 768 screen at the factor 2 with 200 pixels kept at its bottom (a
#                    panel's place): the window lies inside the available area, above it.
# Skipped (status 77) where the desktop's compositor or window manager is not installed.
# Usage: desktops.sh CASE LAUNCHER GAME QT_PLATFORM_PLUGINS_DIR
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
case_name=$1 launcher=$2 game=$(realpath "$3") wayland_plugin=$(wayland_plugin_in "$4")
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $case_name: $*"; exit 1; }
need_tools Xvfb xdotool xprop xwininfo xev 2>&1 || exit 1
case $case_name in
weston-xwayland)
    command -v weston >/dev/null || skip "weston is not installed"
    command -v Xwayland >/dev/null || skip "Xwayland (Debian's xwayland) is not installed" ;;
mutter-*)
    command -v mutter >/dev/null || skip "mutter is not installed"
    command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
    # Nested, mutter takes the test's keys through its window on the Xvfb; a mutter without
    # --nested runs headless, where only the X11 case is tried, closed as a window list does.
    nested=true
    mutter --help 2>&1 | grep -q -- --nested || nested=false
    if [ "$case_name" = mutter-xwayland ]; then
        command -v Xwayland >/dev/null || skip "Xwayland (Debian's xwayland) is not installed"
        need_tools wmctrl 2>&1 || exit 1
    else
        $nested || skip "this mutter has no --nested, and a headless one takes no keys from the test"
        [ -e "$wayland_plugin" ] || skip "Qt's Wayland plugin ($wayland_plugin) is not installed"
    fi ;;
openbox-*) command -v openbox >/dev/null || skip "openbox is not installed" ;;
*) echo "desktops.sh: no case $case_name" >&2; exit 2 ;;
esac

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
runtime=$work/runtime
mkdir -m 700 "$runtime"
outer=''

# The Xvfb that takes the test's pointer and keys; its display is passed on explicitly.
# start_xvfb SCREEN
start_xvfb() {
    xvfb_start "$work" "$1" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
    outer=$xvfb_display
}
# log_line FILE PATTERN: the first match of the extended PATTERN in FILE within 20 s.
log_line() {
    local found
    for _ in $(seq 200); do
        found=$(grep -m 1 -oE "$2" "$1" 2>/dev/null) && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Starts the launcher with a bare environment and the given settings; sets game_pid.
launch() {
    mkdir -p "$work/home"
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$runtime" "$@" "$launcher" \
        </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    pids+=("$game_pid")
}
# The game's X window on the display in x_env, within 20 s.
game_window() {
    window=$(env "${x_env[@]}" bash -c '. "$1"; window_of "$2"' _ \
        "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh" "$game_pid") \
        || fail "no window: $(tail -n 5 "$work/game.err")"
    is_the_game
}
# The launcher has become the game, whose status is the test's to see.
is_the_game() {
    [ "$(readlink "/proc/$game_pid/exe")" = "$game" ] \
        || fail "the process is $(readlink "/proc/$game_pid/exe"), not the game $game"
}
# "width height" of the game's X window, and "left top right bottom" of its frame: the window
# and the frame the window manager says it drew around it.
size_of() {
    env "${x_env[@]}" xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w, h }'
}
frame_of() {
    local x y w h extents
    read -r x y w h < <(env "${x_env[@]}" xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    extents=$(env "${x_env[@]}" xprop -id "$window" _NET_FRAME_EXTENTS)
    [[ "$extents" =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+)$ ]] || return 1
    echo "$((x - BASH_REMATCH[1])) $((y - BASH_REMATCH[3])) $((x + w + BASH_REMATCH[2]))" \
        "$((y + h + BASH_REMATCH[4]))"
}
press() { DISPLAY=$outer xdotool "$@"; }
# Clicks the game's picture (so that the game has the focus) in a compositor's output window
# that shows the X screen of x_env from its top-left corner.
focus_game() {
    local X Y
    eval "$(env "${x_env[@]}" xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
    read -r x y < <(form_point picture)
    press mousemove 1200 950 sleep 0.1 mousemove --window "$output" "$x" "$y" sleep 0.1 click 1 \
        sleep 0.3
}
# game_ended WHAT: the game must end after WHAT with status 0 within 10 s.
game_ended() {
    until_true 100 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "$1 did not close the game"
    local status=0
    wait "$game_pid" || status=$?
    [ "$status" = 0 ] || fail "the game ended with status $status after $1"
}
# Alt+F4, pressed again should the first have come before the window had the focus.
closes_on_alt_f4() {
    for _ in 1 2 3; do
        press key alt+F4
        until_true 30 eval '! kill -0 "$game_pid" 2>/dev/null' && break
    done
    game_ended Alt+F4
}

case $case_name in
weston-xwayland)
    start_xvfb 1280x1024x24
    printf '%s\n' '[shell]' startup-animation=none animation=none close-animation=none \
        focus-animation=none panel-position=none >"$work/weston.ini"
    DISPLAY=$outer XDG_RUNTIME_DIR=$runtime weston --config="$work/weston.ini" \
        --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=viselitsa-test \
        --idle-time=0 --xwayland >"$work/compositor.log" 2>&1 &
    pids+=($!)
    display=$(log_line "$work/compositor.log" 'xserver listening on display :[0-9]+' | grep -oE ':[0-9]+$') \
        || fail "weston's XWayland did not start: $(tail -n 20 "$work/compositor.log")"
    output=$(DISPLAY=$outer xdotool search --class 'Weston Compositor' | head -n 1)
    x_env=(DISPLAY="$display")
    launch DISPLAY="$display" WAYLAND_DISPLAY=viselitsa-test XDG_SESSION_TYPE=wayland
    game_window
    own=$(size_of)
    [ "$own" = "257 244" ] || fail "the window starts at $own, not 257 244"
    # Every size the window manager gives the window, as the window is told of it.
    env "${x_env[@]}" xev -id "$window" -event structure >"$work/xev.log" 2>&1 &
    pids+=($!)
    sleep 0.5
    focus_game
    imposed() { grep -oE 'width [0-9]+, height [0-9]+' "$work/xev.log" | grep -vc "width ${own% *}, height ${own#* }" || true; }
    back() { [ "$(imposed)" -gt "$1" ] && [ "$(size_of)" = "$own" ]; }
    # Super+Shift+M maximises, Super+Shift+F makes full screen, Super and the right button
    # dragged from inside the window resizes it.
    requests=("key super+shift+m" "key super+shift+f"
        "keydown super mousedown 3 mousemove_relative 60 60 sleep 0.3 mousemove_relative 80 80 sleep 0.3 mouseup 3 keyup super")
    names=(maximised "full screen" resized)
    for i in "${!requests[@]}"; do
        seen=$(imposed)
        # Into the window from outside the output (weston follows the pointer from its entry).
        [ "$i" != 2 ] || press mousemove 1200 950 sleep 0.1 mousemove --window "$output" 400 300 sleep 0.1
        # shellcheck disable=SC2086 # the request's words are xdotool's commands
        press ${requests[$i]}
        until_true 100 back "$seen" || {
            [ "$(imposed)" -gt "$seen" ] || fail "${names[$i]}: weston never gave the window another size"
            fail "${names[$i]}: the window is $(size_of), not $own"
        }
        kill -0 "$game_pid" 2>/dev/null || fail "${names[$i]}: the game ended"
    done
    ;;
mutter-*)
    if $nested; then
        start_xvfb 1024x768x24
        mode=(--nested)
    else
        mode=(--headless --virtual-monitor 1024x768)
    fi
    # A session bus of its own, ended with the test (dbus-run-session would leave it behind).
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    pids+=($!)
    until_true 100 test -s "$work/bus" || fail "no session bus"
    env ${outer:+DISPLAY="$outer"} XDG_RUNTIME_DIR="$runtime" \
        DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")" mutter "${mode[@]}" --wayland \
        --wayland-display=viselitsa-test >"$work/compositor.log" 2>&1 &
    pids+=($!)
    display=$(log_line "$work/compositor.log" 'Using public X11 display :[0-9]+' | grep -oE ':[0-9]+$') \
        || fail "mutter did not start: $(tail -n 20 "$work/compositor.log")"
    # Its output, a window of the Xvfb named after it (one that xdotool's search passes over).
    mutter_window() {
        output=$(DISPLAY=$outer xwininfo -root -children | awk '/"mutter"/ { print $1; exit }')
        [ -n "$output" ]
    }
    ! $nested || until_true 100 mutter_window || fail "mutter's window did not show"
    xauthority=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1) || true
    x_env=(DISPLAY="$display" XAUTHORITY="$xauthority")
    if [ "$case_name" = mutter-xwayland ]; then
        launch "${x_env[@]}" WAYLAND_DISPLAY=viselitsa-test XDG_SESSION_TYPE=wayland
        game_window
        until_true 100 eval 'env "${x_env[@]}" xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MOVE' \
            || fail "mutter set no allowed actions"
        actions=$(env "${x_env[@]}" xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
        [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "mutter does not allow the close: $actions"
        [[ "$actions" != *MAXIMIZE* && "$actions" != *MINIMIZE* ]] \
            || fail "mutter allows more than the close: $actions"
        # Asked to maximise it and to make it full screen, as a desktop's own menus ask.
        own=$(size_of)
        for state in maximized_vert,maximized_horz fullscreen; do
            env "${x_env[@]}" wmctrl -i -r "$window" -b add,$state
            sleep 0.5
            until_true 100 eval '[ "$(size_of)" = "$own" ]' || fail "$state: the window is $(size_of), not $own"
        done
        if ! $nested; then
            # The close of the overview and the window list: the window manager's own.
            env "${x_env[@]}" wmctrl -i -c "$window"
            game_ended "the window list's close"
            echo PASS
            exit 0
        fi
        focus_game
    else
        # Three games: the toolkit's teardown of a Wayland connection may hang now and then,
        # the window gone and the game not ended.
        for round in 1 2 3; do
            launch WAYLAND_DISPLAY=viselitsa-test XDG_SESSION_TYPE=wayland \
                QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
            # The game's window is up once it has drawn what it was asked for.
            log_line "$work/game.err" 'xdg_surface[@#][0-9]+\.ack_configure' >/dev/null \
                || fail "no Wayland window: $(grep -v '^\[' "$work/game.err" | tail -n 5)"
            is_the_game
            # Mutter puts a new window in the middle of its output: a click there is on the
            # picture.
            press mousemove --window "$output" 400 300 sleep 0.2 click 1 sleep 0.3
            [ "$round" = 3 ] || closes_on_alt_f4
        done
    fi
    closes_on_alt_f4
    ;;
openbox-*)
    if [ "$case_name" = openbox-small ]; then screen=1024x600 margin=0; else screen=1024x768 margin=200; fi
    start_xvfb "${screen}x24"
    mkdir -p "$work/openbox"
    printf '<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">
<margins><top>0</top><bottom>%s</bottom><left>0</left><right>0</right></margins>
<keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>\n' "$margin" >"$work/openbox/rc.xml"
    DISPLAY=$outer openbox --config-file "$work/openbox/rc.xml" >"$work/wm.log" 2>&1 &
    pids+=($!)
    x_env=(DISPLAY="$outer")
    area="0, 0, ${screen%x*}, $((${screen#*x} - margin))"
    until_true 100 eval 'DISPLAY=$outer xprop -root _NET_WORKAREA | grep -q "= $area"' \
        || fail "openbox keeps no area: $(DISPLAY=$outer xprop -root _NET_WORKAREA)"
    launch DISPLAY="$outer" QT_SCALE_FACTOR=2
    game_window
    # The frame is drawn and told of once openbox has framed the window; the window is placed
    # again then, so it is looked at once it has stayed put for a moment.
    until_true 100 frame_of >/dev/null || fail "openbox told of no frame"
    last='' same=0
    for _ in $(seq 50); do
        now=$(frame_of)
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0 last=$now; fi
        [ "$same" -lt 5 ] || break
        sleep 0.1
    done
    read -r left top right bottom <<<"$last"
    read -r _ _ area_right area_bottom <<<"${area//,/}"
    ((left >= 0 && top >= 0 && right <= area_right && bottom <= area_bottom)) \
        || fail "the window with its frame spans $left,$top to $right,$bottom, past the area $area"
    output=$(DISPLAY=$outer xdotool search --onlyvisible --pid "$game_pid" | head -n 1)
    press windowactivate --sync "$output" 2>/dev/null || true
    sleep 0.3
    closes_on_alt_f4
    ;;
esac
echo PASS
