#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the game: the real game under a private Xvfb, in a game folder
# of its own whose six lists hold one word, a player's name typed in, a game begun and a few
# letters guessed (hits and misses), and the window written to a PNG.
# Usage: scripts/screenshot.sh [GAME [OUTPUT]]   (default build/viselitsa, docs/screenshot.png;
# scripts/build.sh or scripts/run.sh builds the game; scripts/deps.sh test installs the tools)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
game=$(realpath "${1:-build/viselitsa}")
output=$(realpath -m "${2:-docs/screenshot.png}")
[ -x "$game" ] || { echo "no game at $game: run scripts/build.sh first" >&2; exit 1; }
need_tools Xvfb setxkbmap xdotool import iconv || exit 1

scratch_start

xvfb_start "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=$xvfb_display
# Both layouts, so that xdotool types Cyrillic by switching the group.
setxkbmap -layout us,ru

folder=$work/game
one_word_folder "$folder" ВИСЕЛИЦА

cd "$folder"
game_start "$game" || case $? in
    2) cat "$work/game.log" >&2; exit 1 ;;
    *) echo "no window" >&2; exit 1 ;;
esac
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT

pause() { sleep 0.3; }
# Without a window manager the keys go to the window under the pointer: into the name box.
mouse_to name
xdotool click 1
pause
xdotool key ctrl+a
xdotool type --delay 120 'Маша'
pause
# "Игра" > "Новая", then Tab into the letter box and five guesses: three hits, two misses.
mouse_to game-menu
xdotool click 1
pause
xdotool key Down Return
pause
xdotool key Tab
pause
xdotool type --delay 150 'иаюеш'
# Within the caret's first half second after a key it is shown, so every shot has it.
pause

mkdir -p "$(dirname "$output")"
# No date chunks: the same window gives the same file.
import -window "$window" -strip -define png:exclude-chunks=date,time "$output"
echo "$output: ${WIDTH}x${HEIGHT}"
