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
# Every note of the report counts, pedantic ones too, but two that the game cannot clear:
# - url-homepage-missing (a warning since AppStream 1.0): the game has no public address yet,
#   and one is not made up; the validators that know the tag are told it is only pedantic.
# - unknown-tag developer (an info before AppStream 1.0, as on Debian 12): the <developer>
#   block that 1.0 asks for instead of the deprecated <developer_name>.
overrides=(--override=url-homepage-missing=pedantic)
probe=$(appstreamcli validate --no-net "${overrides[@]}" "$metainfo" 2>&1) || true
! grep -q 'not recognized' <<<"$probe" || overrides=()
for what in "validate $metainfo" "validate-tree $stage"; do
    # shellcheck disable=SC2086 # the command and its file, split on purpose
    report=$(appstreamcli $what --no-net --pedantic "${overrides[@]}" 2>&1) \
        || fail "appstreamcli $what: $report"
    ! grep -E '^[EWIP]: ' <<<"$report" \
        | grep -Ev ': (url-homepage-missing|unknown-tag developer)$' || fail "appstreamcli $what reports the notes above"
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
grep -A1 '<developer id="[a-z.]*">' "$metainfo" | grep -q '<name>Viselitsa Developers</name>' \
    || fail "no developer with an id and a name"
grep -q '<content_attribute id="violence-cartoon">' "$metainfo" \
    || fail "the content rating does not state the figure on the gallows"
# Every release has notes.
releases=$(grep -c '<release ' "$metainfo")
notes=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -c '<description>')
[ "$releases" -ge 1 ] && [ "$releases" = "$notes" ] \
    || fail "$releases releases but $notes release descriptions"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
echo PASS
