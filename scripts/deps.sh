#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build, the game and its tests need and the
# machine lacks. Uses sudo when not root. Usage: deps.sh [run|test]
set -euo pipefail

# The normal build also builds the tests and the benchmarks.
build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
       fonts-dejavu-core libgtest-dev libbenchmark-dev)
run=(libqt6widgets6 libqt6gui6 qt6-qpa-plugins)
test=(python3 locales libc-l10n xvfb xauth xdotool x11-xkb-utils x11-utils imagemagick
      clang libclang-rt-14-dev desktop-file-utils appstream file dpkg-dev debhelper lintian
      man-db librsvg2-bin)

wanted=("${build[@]}" "${run[@]}")
if [ "${1:-run}" = test ]; then
    wanted+=("${test[@]}")
fi

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
