#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the release build in build/. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
[ "${CI:-}" = true ] && extra+=(-DVISELITSA_WERROR=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${extra[@]}" "$@" >/dev/null
cmake --build build
