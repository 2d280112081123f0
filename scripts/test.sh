#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the layout of the C++ sources, builds, and runs every test.
# Every step runs even when one before it failed, so that one failure hides none of the others;
# each prints its result line at the end, and the command exits non-zero if any step failed.
set -uo pipefail
cd "$(dirname "$0")/.."
# Without the packages nothing else can run: that step alone stops the command.
scripts/deps.sh test || exit

results=() failed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# step NAME COMMAND...: runs COMMAND, keeps NAME's result line (with ctest's count of tests and
# the fuzzers' own lines), and goes on either way.
step() {
    local name=$1 start=$SECONDS status
    shift
    echo "== $name"
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    local line
    if [ "$status" -eq 0 ]; then
        line="$name: passed"
    else
        line="$name: FAILED (exit status $status)"
        failed=1
    fi
    line+=" in $((SECONDS - start)) s"
    local said
    said=$(grep -E '^[0-9]+% tests passed|^fuzz [a-z_]+: ' "$log" | paste -sd ';' | sed 's/;/; /g')
    [ -z "$said" ] || line+=": $said"
    echo "$line"
    results+=("$line")
}

# The C++ sources as the root .clang-format lays them out (clang-format -i mends a file).
format_check() { git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror; }
step "format check" format_check
step build scripts/build.sh
# Window tests set QT_QPA_PLATFORM=offscreen themselves; the end-to-end tests run under Xvfb.
# Nothing to run without a build.
if [ -f build/CTestTestfile.cmake ]; then
    step tests ctest --test-dir build --output-on-failure -j "$(nproc)"
else
    results+=("tests: not run, no build") failed=1
fi
# The same unit and window tests under AddressSanitizer and UBSan, then the fuzzers.
step "sanitizer tests" scripts/sanitize.sh
step fuzzers scripts/fuzz.sh

echo
printf '%s\n' "${results[@]}"
exit $failed
