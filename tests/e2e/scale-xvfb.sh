#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a scaled screen (QT_SCALE_FACTOR) under a private X server: the window is
# the designed size times the factor, and a screenshot mid-game shows the picture's outline
# whole below the menu bar, the gallows and the head. Usage: scale-xvfb.sh GAME PICTURE_PY FACTOR
# VISELITSA_E2E_SHOTS=DIR keeps the window's screenshot as DIR/scale-FACTOR.png.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
game=$(realpath "$1")
picture=$(realpath "$2")
factor=$3
need_tools Xvfb xdotool import convert python3 iconv 2>&1 || exit 1

scratch_start
keep_scratch() {
    [ -z "${VISELITSA_E2E_SHOTS:-}" ] || [ ! -f "$work/window.png" ] \
        || cp "$work/window.png" "$VISELITSA_E2E_SHOTS/scale-$factor.png"
}
fail() { echo "FAIL: $*"; exit 1; }

xvfb_start "$work" 1280x1024x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=$xvfb_display

folder=$work/game
one_word_folder "$folder" КОТ

cd "$folder"
game_start "$game" QT_SCALE_FACTOR="$factor" || case $? in
    2) fail "the game ended: $(cat "$work/game.log")" ;;
    *) fail "no window" ;;
esac
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT in device pixels
# 257 pixels wide, the client area 225 high under a menu bar of about 20.
python3 -c "
import sys
f, w, h = $factor, $WIDTH, $HEIGHT
sys.exit(0 if abs(w - 257 * f) <= 1 and 238 * f <= h <= 250 * f else 1)" \
    || fail "window ${WIDTH}x$HEIGHT at factor $factor"

pause() { sleep 0.3; }
# "Игра" > "Новая", then Tab into the letter box and four misses: the head, the body, the legs.
mouse_to game-menu "$factor"
xdotool click 1
pause
xdotool key Down Return
pause
xdotool key Tab
pause
xdotool type --delay 120 ябвг
pause
import -window root "$work/shot.png"
convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/window.png"
convert "$work/window.png" "$work/shot.ppm"
python3 "$picture" --scale "$factor" "$work/shot.ppm" outline gallows head \
    || fail "the picture at factor $factor"
echo "PASS"
