#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the layout of the C++ sources, builds, and runs every test;
# exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
# The C++ sources as the root .clang-format lays them out (clang-format -i mends a file).
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
scripts/build.sh
jobs=$(nproc)
# Window tests set QT_QPA_PLATFORM=offscreen themselves; the end-to-end tests run under Xvfb.
ctest --test-dir build --output-on-failure -j "$jobs"
# The same unit and window tests under AddressSanitizer and UBSan, then the fuzzers (~60 s each).
scripts/sanitize.sh
scripts/fuzz.sh
