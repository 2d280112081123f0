#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the release build in build/: everything, tests and benchmarks included.
# Extra arguments go to cmake and win over these (scripts/run.sh turns the tests off).
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
[ "${CI:-}" = true ] && extra+=(-DVISELITSA_WERROR=ON)
# The preset says its options each time: the cache would otherwise keep what the last caller
# (scripts/run.sh, which shares build/) chose.
cmake --preset release "${extra[@]}" "$@" >/dev/null
cmake --build build
