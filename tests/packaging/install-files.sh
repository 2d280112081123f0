#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The staged install holds exactly the expected files, nothing missing and nothing extra, the
# programs are executable, and the commands link no toolkit.
# Usage: install-files.sh STAGE_DIR EXPECTED_LIST
set -euo pipefail
stage=$1 expected=$2
actual=$(cd "$stage" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
    echo "FAIL: the installed files differ from $expected (- expected, + installed)"
    exit 1
fi
for program in usr/games/viselitsa usr/games/viselitsa-words usr/libexec/viselitsa/viselitsa \
    usr/libexec/viselitsa/viselitsa-failure-box; do
    [ -x "$stage/$program" ] || { echo "FAIL: $program is not executable"; exit 1; }
done
# The commands link only the C and C++ runtime: a start that works loads the toolkit once, in
# the game, and the failure box loads it only when there is a failure to show.
for program in usr/games/viselitsa usr/games/viselitsa-words; do
    others=$(readelf -d "$stage/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' \
        | grep -vxE 'libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6' || true)
    [ -z "$others" ] || { echo "FAIL: $program links $(echo $others)"; exit 1; }
done
executable_data=$(find "$stage/usr/share" -type f -perm /111)
[ -z "$executable_data" ] || { echo "FAIL: data files are executable: $executable_data"; exit 1; }
echo "PASS: $(printf '%s\n' "$actual" | wc -l) files, as expected"
