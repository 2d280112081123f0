#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh
if [ ! -x build/viselitsa ]; then
    echo "Built. The game window is not there yet: build/viselitsa does not exist."
    exit 0
fi
exec build/viselitsa
