#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/screenshot.sh, which makes the README's picture, still works: it writes a PNG of the
# whole window (257 pixels wide) with a game under way, the gallows and the head drawn.
# Usage: screenshot.sh SOURCE_DIR GAME PICTURE_PY
set -euo pipefail
source_dir=$1 game=$2 picture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source_dir/scripts/screenshot.sh" "$game" "$work/shot.png"
size=$(identify -format '%w %h' "$work/shot.png")
[ "${size% *}" = 257 ] || { echo "FAIL: the picture is $size"; exit 1; }
convert "$work/shot.png" "$work/shot.ppm"
python3 "$picture" "$work/shot.ppm" gallows head || { echo "FAIL: no game under way"; exit 1; }
echo PASS
