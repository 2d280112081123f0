#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata pass the freedesktop and AppStream validators,
# and what they name (the command, the icon, the version) is what the install holds.
# Usage: validate.sh STAGE_DIR APP_ID VERSION
set -euo pipefail
stage=$1 id=$2 version=$3
desktop=$stage/usr/share/applications/$id.desktop
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
icon=$stage/usr/share/icons/hicolor/64x64/apps/viselitsa.png
fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# --strict fails on warnings and infos too, not only on errors.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $metainfo"
appstreamcli validate-tree --no-net --strict "$stage" || fail "appstreamcli rejects the tree"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Виселица" ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Game;LogicGame;" ] || fail "Categories is '$(key Categories)'"
[ -n "$(key Comment)" ] && [ -n "$(key 'Comment\[ru\]')" ] || fail "a Comment is missing"
[ "$(key Exec)" = viselitsa ] || fail "Exec is '$(key Exec)'"
[ -x "$stage/usr/bin/$(key Exec)" ] || fail "Exec names no installed command"
[ "$(key Icon)" = viselitsa ] || fail "Icon is '$(key Icon)'"
file -b "$icon" | grep -q '^PNG image data, 64 x 64' || fail "the icon is not a 64x64 PNG"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"
echo PASS
