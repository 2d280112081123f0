#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in the player's game folder,
# ${XDG_DATA_HOME:-~/.local/share}/viselitsa. The first start fills the folder from data/;
# a file that is already there is never replaced.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh run
scripts/build.sh
folder="${XDG_DATA_HOME:-$HOME/.local/share}/viselitsa"
mkdir -p "$folder"
for file in data/*.resurs; do
    [ -e "$folder/$(basename "$file")" ] || cp "$file" "$folder/"
done
cd "$folder"
exec "$root/build/viselitsa"
