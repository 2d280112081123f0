#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/test.sh in a tree of stand-ins whose build fails: the steps after it still run and
# print their lines, every step's result line is printed at the end, and the exit status says
# that one failed. With nothing failing it passes. The tree is first a tarball's (no git), whose
# C++ sources the format check still finds, and then a clone. shellcheck is given the scripts,
# .ci/run (a shell script without a suffix) among them, and no other file.
# Usage: test-steps.sh TEST_SH
set -euo pipefail
test_sh=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out"; exit 1; }

tree=$work/tree
mkdir -p "$tree/scripts" "$work/bin"
cp "$test_sh" "$tree/scripts/test.sh"
cp "$(dirname "$test_sh")/skipped.py" "$tree/scripts/skipped.py"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$1"; chmod +x "$1"; }
stub "$tree/scripts/deps.sh" 'exit 0'
stub "$tree/scripts/build.sh" 'mkdir -p build; : >build/CTestTestfile.cmake; exit ${BUILD_STATUS:-0}'
stub "$tree/scripts/sanitize.sh" 'echo "100% tests passed, 0 tests failed out of 2"'
stub "$tree/scripts/fuzz.sh" 'echo "fuzz one: 5 executions in 1 s, no failure"'
# Its JUnit file tells of one skipped test, with the reason in the test's own output.
cat >"$work/junit.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite tests="2" skipped="1">
  <testcase name="e2e_thing" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/>
    <system-out>starting
SKIP: no weston here
</system-out></testcase>
  <testcase name="unit_thing" status="run"><system-out>ok</system-out></testcase>
</testsuite>
EOF
stub "$work/bin/ctest" "cp '$work/junit.xml' build/junit-tests.xml
echo '50% tests passed, 1 tests failed out of 2'; exit 8"
# Records the files it is given; a file of a build folder is not ours to check.
stub "$work/bin/clang-format" 'for f; do echo "$f"; case $f in *build*) exit 1 ;; esac; done >>"$FORMATTED"'
export FORMATTED=$work/formatted
stub "$work/bin/shellcheck" 'for f; do echo "$f"; done >>"$CHECKED"'
export CHECKED=$work/checked
mkdir -p "$tree/.ci" "$tree/tests/e2e"
stub "$tree/.ci/run" 'exec scripts/test.sh'
printf '#!/usr/bin/env python3\n' >"$tree/tests/e2e/picture.py"
printf '#!/usr/bin/env python3\n' >"$tree/tests/e2e/picture"
mkdir -p "$tree/game" "$tree/build"
: >"$tree/game/Rules.cpp"
: >"$tree/game/Rules.h"
: >"$tree/build/moc_Window.cpp"

run() { PATH=$work/bin:$PATH "$tree/scripts/test.sh" >"$work/out" 2>&1; }
status=0
BUILD_STATUS=2 run || status=$?
[ "$status" -ne 0 ] || fail "a failed build and tests, and the command exits 0"
for line in "format check: passed" "shellcheck: passed" "build: FAILED \\(exit status 2\\)" \
    "tests: FAILED \\(exit status 8\\) in [0-9]+ s: 50% tests passed, 1 tests failed out of 2" \
    "sanitizer tests: passed in [0-9]+ s: 100% tests passed" \
    "fuzzers: passed in [0-9]+ s: fuzz one: 5 executions"; do
    # The closing lines, after the steps' own output.
    tail -n 8 "$work/out" | grep -q -E "^$line" || fail "no closing line \"$line\""
done
# Then the skipped tests, each with its reason, last.
[ "$(tail -n 2 "$work/out")" = "Skipped tests: 1
skipped: tests e2e_thing: no weston here" ] || fail "no list of the skipped tests at the end"
grep -qx './game/Rules.cpp' "$FORMATTED" && grep -qx './game/Rules.h' "$FORMATTED" \
    || fail "the format check did not see the sources: $(cat "$FORMATTED")"
checked=$(grep -v -x -e -S -e warning "$CHECKED" | LC_ALL=C sort | paste -sd ' ')
[ "$checked" = ".ci/run scripts/build.sh scripts/deps.sh scripts/fuzz.sh scripts/sanitize.sh scripts/test.sh" ] \
    || fail "shellcheck was given: $(cat "$CHECKED")"

# Nothing failing, in a clone: exit 0 (ctest's stand-in passes this time).
git -C "$tree" init -q
stub "$work/bin/ctest" 'echo "100% tests passed, 0 tests failed out of 2"'
rm -f "$tree/build/junit-tests.xml"
run || fail "nothing failed, and the command exits $?"
[ "$(tail -n 1 "$work/out")" = "Skipped tests: none" ] || fail "a skip where none was"
echo PASS
