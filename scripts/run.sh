#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game: installs only what building and running it needs, builds only the game, its
# launcher and the word checker in build/ (no tests, no benchmarks), and starts the game through
# its launcher, as the installed `viselitsa` does: it plays in the player's game folder,
# $XDG_DATA_HOME/viselitsa (by default ~/.local/share/viselitsa), which the first start fills
# from data/ without ever replacing a file that is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# The same folder and build type as scripts/build.sh, so the two share what is built.
cmake --preset play >/dev/null
cmake --build build --target viselitsa viselitsa-launcher viselitsa-words
exec build/viselitsa-launcher
