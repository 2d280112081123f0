#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed PNG icons are what scripts/icons.sh renders from the SVG today, so an edited
# SVG cannot ship with stale PNGs. Skipped (77) without rsvg-convert.
# Usage: icons.sh ICONS_DIR
set -euo pipefail
icons=$1
command -v rsvg-convert >/dev/null || { echo "SKIP: no rsvg-convert (librsvg2-bin)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for size in 16 32 48 64 128; do
    rsvg-convert --width "$size" --height "$size" "$icons/viselitsa.svg" --output "$work/$size.png"
    # compare's exit status decides (0 alike, 1 different, 2 an error): the count of pixels
    # that differ, alpha included, is printed in a form that changes between its releases.
    status=0
    compare -metric AE "$icons/viselitsa-$size.png" "$work/$size.png" null: 2>"$work/said" || status=$?
    case $status in
    0) ;;
    1) echo "FAIL: viselitsa-$size.png differs from the SVG ($(cat "$work/said") pixels);" \
            "run scripts/icons.sh"
       failures=$((failures + 1)) ;;
    *) echo "FAIL: compare could not compare viselitsa-$size.png: $(cat "$work/said")"
       failures=$((failures + 1)) ;;
    esac
done
[ "$failures" = 0 ] || exit 1
echo PASS
