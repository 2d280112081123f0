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
    # The count of pixels that differ, alpha included.
    differ=$(compare -metric AE "$icons/viselitsa-$size.png" "$work/$size.png" null: 2>&1) || true
    if [ "$differ" != 0 ]; then
        echo "FAIL: viselitsa-$size.png differs from the SVG in $differ pixels; run scripts/icons.sh"
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] || exit 1
echo PASS
