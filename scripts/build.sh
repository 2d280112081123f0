#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the release build in build/: everything, tests and benchmarks included.
# Extra arguments go to cmake and win over these (scripts/run.sh turns the tests off).
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
[ "${CI:-}" = true ] && extra+=(-DVISELITSA_WERROR=ON)
# Said each time: the cache would otherwise keep what the last caller chose.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVISELITSA_BENCH=ON \
    "${extra[@]}" "$@" >/dev/null
cmake --build build
