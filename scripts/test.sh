#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the layout of the C++ sources, builds, and runs every test.
# Every step runs even when one before it failed, so that one failure hides none of the others;
# each prints its result line at the end, and the command exits non-zero if any step failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit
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

# The C++ sources as the root .clang-format lays them out (clang-format -i mends a file), by the
# clang-format the release has: the sources are written in forms that its versions 14, 19 and
# 21 lay out alike, so that the verdict is the same on every release. Found
# by name, not by git, so that a tarball of the sources checks the same; build folders and
# hidden ones (.git, .cache) hold no sources of ours.
format_check() {
    clang-format --version
    find . \( -path './build*' -o -path './.*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
        -print0 | sort -z | xargs -0 -r clang-format --dry-run -Werror
}
step "format check" format_check
# The shell scripts by shellcheck, at its warning level: in scripts/, tests/ and .ci/ (where
# there is one), the files named .sh and those without a suffix that start with a shell's #!.
shell_check() {
    local dirs=() dir file files=()
    for dir in scripts tests .ci; do [ ! -d "$dir" ] || dirs+=("$dir"); done
    while IFS= read -r -d '' file; do
        case $file in
        *.sh) files+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh$' && files+=("$file") ;;
        esac
    done < <(find "${dirs[@]}" -type f \( -name '*.sh' -o ! -name '*.*' \) -print0 | sort -z)
    shellcheck -S warning "${files[@]}"
}
step shellcheck shell_check
step build scripts/build.sh
# Window tests set QT_QPA_PLATFORM=offscreen themselves; the end-to-end tests run under Xvfb.
# Nothing to run without a build.
if [ -f build/CTestTestfile.cmake ]; then
    rm -f build/junit-tests.xml
    step tests ctest --test-dir build --output-on-failure -j "$(nproc)" --output-junit junit-tests.xml
else
    results+=("tests: not run, no build") failed=1
fi
# The same unit and window tests under AddressSanitizer and UBSan, then the fuzzers.
rm -f build-asan/junit-tests.xml
step "sanitizer tests" scripts/sanitize.sh --output-junit junit-tests.xml
step fuzzers scripts/fuzz.sh

echo
printf '%s\n' "${results[@]}"
# Every test that did not run, with its reason: a skip is never seen only in a passing count.
skipped=$(python3 scripts/skipped.py tests=build/junit-tests.xml \
          sanitizer=build-asan/junit-tests.xml) || skipped="skipped: (the list could not be read)"
echo "Skipped tests: $(if [ -n "$skipped" ]; then grep -c . <<<"$skipped"; else echo none; fi)"
[ -z "$skipped" ] || printf '%s\n' "$skipped"
exit $failed
