#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from packaging/icons/viselitsa.svg (needs rsvg-convert, from
# librsvg2-bin). Run after editing the SVG and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 32 48 64 128; do
    rsvg-convert --width "$size" --height "$size" viselitsa.svg --output "viselitsa-$size.png"
done
