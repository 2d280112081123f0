#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a game folder of its own under a private X server: a single game won by
# typing its letters, an until-loss run lost by misses, the result lines appended to the score
# files byte for byte, and the picture on the screen. Usage: play-xvfb.sh GAME PICTURE_PY
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
game=$(realpath "$1")
picture=$(realpath "$2")
need_tools Xvfb setxkbmap xdotool xprop import convert python3 iconv 2>&1 || exit 1

scratch_start
# VISELITSA_E2E_SHOTS=DIR keeps the screenshots for a look.
keep_scratch() {
    [ -z "${VISELITSA_E2E_SHOTS:-}" ] || cp "$work"/*.png "$VISELITSA_E2E_SHOTS"/ 2>/dev/null
}
fail() { echo "FAIL: $*"; exit 1; }

xvfb_start "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=$xvfb_display
# With both layouts loaded xdotool types Cyrillic by switching the group, not by remapping keys.
setxkbmap -layout us,ru

folder=$work/game
one_word_folder "$folder" КОТ

cd "$folder"
game_start "$game" || case $? in
    2) fail "the game ended: $(cat "$work/game.log")" ;;
    *) fail "no window" ;;
esac
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
[ "$X,$Y" = "206,87" ] || fail "window at $X,$Y"
[ "$WIDTH" = 257 ] || fail "window $WIDTH wide"
[ -z "$(xdotool getwindowname "$window")" ] || fail "title '$(xdotool getwindowname "$window")'"
# The icon property may follow the first map by a moment on a busy machine. xprop's answer is
# read whole first: a grep that stops at the match would leave xprop writing into a closed
# pipe, and the pipeline failing.
has_icon() { grep -q 'Icon (64 x 64)' <<<"$(xprop -id "$window" _NET_WM_ICON)"; }
for _ in $(seq 50); do
    has_icon && break
    sleep 0.1
done
has_icon || fail "no 64 x 64 icon"

pause() { sleep 0.3; }
# Opens a menu of the menu bar by its place and works inside it with keys.
menu() {
    mouse_to "$1"
    shift
    xdotool click 1
    pause
    for key in "$@"; do xdotool key "$key"; pause; done
}
new_game() { menu game-menu Down Return; }
shot() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/shot.ppm"
    cp "$work/shot.png" "$work/$1.png"
}

# A single game: Tab from the name into the letter box, then the word's letters.
new_game
xdotool key Tab
pause
shot start
python3 "$picture" "$work/shot.ppm" gallows || fail "no gallows after a new game"
# One miss first, so that the head shows and the score has a miss in it.
xdotool type --delay 120 якот
pause
cmp -s "$folder/1.resurs" <(printf 'Velmorin 40\r\nNoname 188\r\n') \
    || fail "1.resurs: $(od -c "$folder/1.resurs")"
shot single
python3 "$picture" "$work/shot.ppm" gallows head || fail "the picture after the single game"

# The X selection pasted by the middle button must not reach the letter box: select the name,
# then middle-click into the box, which holds the last letter.
before=$(python3 "$picture" "$work/shot.ppm" letterbox-ink)
mouse_to name
xdotool click --repeat 2 1
pause
mouse_to letter-box
xdotool click 2
pause
shot middle
after=$(python3 "$picture" "$work/shot.ppm" letterbox-ink)
[ "$after" -le $((before + 20)) ] || fail "middle-click pasted into the letter box ($before -> $after)"

# An until-loss run: one word completed, then ten misses.
menu words-menu Up Right Down Return # "Слова" > "тип игры" > "до проигрыша"
new_game
mouse_to letter-box
xdotool click 1
pause
xdotool type --delay 120 котабвгдежзил
pause
cmp -s "$folder/2.resurs" <(printf 'Velmorin 4\r\nNoname 1\r\n') \
    || fail "2.resurs: $(od -c "$folder/2.resurs")"
cmp -s "$folder/1.resurs" <(printf 'Velmorin 40\r\nNoname 188\r\n') || fail "1.resurs changed"
shot lost
python3 "$picture" "$work/shot.ppm" gallows head || fail "the picture after the run"

# The score list covers the window and widens it; a double click takes it away again, and the
# picture is still there.
menu score-menu Down Return # "Счет" > "Одинарная игра"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 545 ] || fail "window $WIDTH wide with the score list"
mouse_to score-list
xdotool click --repeat 2 1
pause
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 257 ] || fail "window $WIDTH wide after the score list"
shot after-list
python3 "$picture" "$work/shot.ppm" gallows head || fail "the picture after the score list"

# "Выход" ends the program.
menu game-menu Up Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "still running after Exit"; fi
wait "$app" || fail "exit status $?"
app=
echo "PASS"
