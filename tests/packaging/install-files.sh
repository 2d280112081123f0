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
# The commands link no toolkit: a start that works loads it once, in the game, and the failure
# box loads it only when there is a failure to show. The launcher, which runs before the game
# at every start, loads nothing but the C library (and the loader); the word checker may have
# the C++ runtime too.
links_only() {
    local program=$1 allowed=$2 others
    others=$(readelf -d "$stage/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' \
        | grep -vxE "$allowed" || true)
    [ -z "$others" ] || { echo "FAIL: $program links $(echo $others)"; exit 1; }
}
links_only usr/games/viselitsa 'libc\.so\.6|ld-linux.*\.so\.[0-9]+'
links_only usr/games/viselitsa-words 'libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6'
executable_data=$(find "$stage/usr/share" -type f -perm /111)
[ -z "$executable_data" ] || { echo "FAIL: data files are executable: $executable_data"; exit 1; }
echo "PASS: $(printf '%s\n' "$actual" | wc -l) files, as expected"
