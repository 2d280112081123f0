#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the unit and window tests there (window tests offscreen). Any report of
# either sanitizer, leaks included, stops the test that made it and fails the run. Extra
# arguments go to ctest (e.g. -R Reliability).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks are reported too (detect_leaks), with nothing suppressed: Qt's offscreen start-up and
# shutdown leave none behind on Debian 12.

# The installed-package and end-to-end tests drive the release build and X; they stay there.
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -LE '^(packaging|e2e)$' "$@"
