#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, what the machine lacks. Uses sudo when not root.
#   deps.sh run    what building and running the game needs (scripts/run.sh)
#   deps.sh test   that and what the tests, the benchmarks and the checks of the package need
#                  (scripts/test.sh)
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# Running the game: Qt's libraries, its platform plugins (loaded at run time, no linker sees
# them) and the window's font.
run=(libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-dejavu-core)
# Building the game, its launcher and the word checker.
build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev gettext)
# Building and running every test and benchmark: GoogleTest and Google Benchmark, an X server
# and its tools for the end-to-end tests, weston and Qt's Wayland plugin for the Wayland test,
# XWayland, mutter, wmctrl and openbox for the tests of the desktops,
# clang for the fuzzers, clang-format for the check of the sources' layout, shellcheck for the
# scripts', a second font for
# the design-density test, Orca with its speech stack and a window manager for the
# screen-reader test, GObject's Python bindings to the accessibility bus for reading the failure
# box's text, and the validators, dpkg and lintian tools, man-db and librsvg for the
# package, its manual pages and its icons. libclang-rt-dev is the fuzzer and sanitizer runtime of
# the release's default clang, whatever its version; build-essential is what dpkg-checkbuilddeps
# asks of every package build.
test=(libgtest-dev libbenchmark-dev python3 locales libc-l10n xvfb xauth xdotool x11-xkb-utils
      x11-utils imagemagick weston qt6-wayland xwayland mutter wmctrl clang libclang-rt-dev clang-format shellcheck
      desktop-file-utils appstream file dpkg-dev build-essential fonts-dejavu-extra
      orca speech-dispatcher speech-dispatcher-espeak-ng openbox at-spi2-core dbus-daemon procps
      debhelper lintian man-db librsvg2-bin python3-gi gir1.2-atspi-2.0)

case "${1:-run}" in
run) wanted=("${run[@]}" "${build[@]}") ;;
test) wanted=("${run[@]}" "${build[@]}" "${test[@]}") ;;
*) echo "usage: deps.sh [run|test]" >&2; exit 2 ;;
esac

need_packages "${wanted[@]}"
