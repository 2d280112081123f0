#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game through its launcher, as the installed
# `viselitsa` does: it plays in the player's game folder, $XDG_DATA_HOME/viselitsa (by default
# ~/.local/share/viselitsa), which the first start fills from data/ without ever replacing a
# file that is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh
exec build/viselitsa-launcher
