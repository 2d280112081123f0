#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The staged install holds exactly the expected files, nothing missing and nothing extra, and
# the programs are executable. Usage: install-files.sh STAGE_DIR EXPECTED_LIST
set -euo pipefail
stage=$1 expected=$2
actual=$(cd "$stage" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
    echo "FAIL: the installed files differ from $expected (- expected, + installed)"
    exit 1
fi
for program in usr/bin/viselitsa usr/bin/viselitsa-words usr/libexec/viselitsa/viselitsa; do
    [ -x "$stage/$program" ] || { echo "FAIL: $program is not executable"; exit 1; }
done
for data in "$stage"/usr/share/viselitsa/* "$stage"/usr/share/applications/* \
            "$stage"/usr/share/metainfo/* "$stage"/usr/share/icons/hicolor/64x64/apps/*; do
    [ ! -x "$data" ] || { echo "FAIL: $data should not be executable"; exit 1; }
done
echo "PASS: $(printf '%s\n' "$actual" | wc -l) files, as expected"
