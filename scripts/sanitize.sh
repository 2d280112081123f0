#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the unit and window tests there (window tests offscreen). Any report of
# either sanitizer, leaks included, stops the test that made it and fails the run. Extra
# arguments go to ctest (e.g. -R Reliability).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build --preset asan

# The test preset sets the sanitizers' options (any report stops the test and fails it, leaks
# included, with nothing suppressed: Qt's offscreen start-up and shutdown leave none behind) and
# the offscreen platform, and leaves out the installed-package and end-to-end tests by their
# labels: they drive the release build and X, and stay there.
ctest --preset asan -j "$(nproc)" "$@"
