#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata pass the freedesktop and AppStream validators,
# and what they name (the command, the icon, the version) is what the install holds.
# Usage: validate.sh STAGE_DIR APP_ID VERSION
set -euo pipefail
stage=$1 id=$2 version=$3
desktop=$stage/usr/share/applications/$id.desktop
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
icons=$stage/usr/share/icons/hicolor
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# --strict fails on errors, warnings and infos; the pedantic notes never fail it, so any
# line of the report counts.
for what in "validate $metainfo" "validate-tree $stage"; do
    # shellcheck disable=SC2086 # the command and its file, split on purpose
    report=$(appstreamcli $what --no-net --strict --pedantic 2>&1) \
        || fail "appstreamcli $what: $report"
    ! grep -E '^[EWIP]: ' <<<"$report" || fail "appstreamcli $what reports the notes above"
done

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Виселица" ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Game;LogicGame;" ] || fail "Categories is '$(key Categories)'"
[ -n "$(key Comment)" ] && [ -n "$(key 'Comment\[ru\]')" ] || fail "a Comment is missing"
[ "$(key Exec)" = viselitsa ] || fail "Exec is '$(key Exec)'"
[ -x "$stage/usr/games/$(key Exec)" ] || fail "Exec names no installed command"
[ "$(key Icon)" = viselitsa ] || fail "Icon is '$(key Icon)'"
for size in 16 32 48 64 128; do
    file -b "$icons/${size}x$size/apps/viselitsa.png" \
        | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
        || fail "the ${size}x$size icon is not a PNG of that size with alpha"
done
file -b "$icons/scalable/apps/viselitsa.svg" | grep -q '^SVG Scalable Vector Graphics image' \
    || fail "the scalable icon is not an SVG"

# What a distribution needs to know besides what the validator demands.
tag() { sed -n "s|^ *<$1>\(.*\)</$1>\$|\1|p" "$metainfo"; }
[ "$(tag project_license)" = GPL-3.0-or-later ] || fail "project_license is '$(tag project_license)'"
[ "$(tag metadata_license)" = CC0-1.0 ] || fail "metadata_license is '$(tag metadata_license)'"
[ -n "$(tag developer_name)" ] || fail "no developer_name"
grep -q '<content_attribute id="violence-cartoon">' "$metainfo" \
    || fail "the content rating does not state the figure on the gallows"
# Every release has notes.
releases=$(grep -c '<release ' "$metainfo")
notes=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -c '<description>')
[ "$releases" -ge 1 ] && [ "$releases" = "$notes" ] \
    || fail "$releases releases but $notes release descriptions"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
echo PASS
