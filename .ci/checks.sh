#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's checks of the package, run by .ci/run inside each fresh system after the test
# command, from the sources' folder, as root. Usage: checks.sh CHECK RELEASE, CHECK one of
#   package       installs the checkers and builds the package (scripts/package.sh) into
#                 /root/deb/first
#   lintian       lintian --pedantic on it, every tag shown; errors and warnings fail
#   appstream     the installed metainfo and desktop entry through the release's validators
#   autopkgtest   debian/tests against the built .deb, on this system
#   reproducible  a second build with another path, time, locale, time zone, umask and job
#                 count; its .deb files must be byte for byte the first build's
#   piuparts      install, purge, nothing left, in a copy of the bare system (/srv/base.tgz)
set -euo pipefail
check=$1 release=$2
out=/root/deb
first=$out/first
deb() { ls "$first"/viselitsa_*.deb; }

case $check in
package)
    # The checkers, and what the package build needs (the test command installs most of it,
    # but these checks run even where it stopped early).
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends build-essential debhelper lintian appstream \
        desktop-file-utils autopkgtest piuparts faketime >/dev/null
    apt-get build-dep -y -qq ./ >/dev/null
    scripts/package.sh "$first" || true
    ls "$first"
    deb >/dev/null
    ;;
lintian)
    lintian --version
    status=0
    lintian --pedantic --display-info --display-experimental --fail-on error,warning \
        "$first"/*.changes || status=$?
    echo "lintian: status $status"
    exit "$status"
    ;;
appstream)
    appstreamcli --version
    rm -rf "$out/unpacked"
    dpkg-deb -x "$(deb)" "$out/unpacked"
    metainfo=$out/unpacked/usr/share/metainfo/io.github.viselitsa.viselitsa.metainfo.xml
    # The game has no public address yet: a homepage is not made up to please the validator,
    # whose warning is lowered where it knows it (AppStream 1.0 on).
    overrides=(--override=url-homepage-missing=pedantic)
    probe=$(appstreamcli validate --no-net "${overrides[@]}" "$metainfo" 2>&1) || true
    ! grep -q 'not recognized' <<<"$probe" || overrides=()
    appstreamcli validate --no-net --pedantic "${overrides[@]}" "$metainfo"
    appstreamcli validate-tree --no-net --pedantic "${overrides[@]}" "$out/unpacked"
    desktop-file-validate \
        "$out/unpacked/usr/share/applications/io.github.viselitsa.viselitsa.desktop"
    echo "desktop-file-validate: no findings"
    ;;
autopkgtest)
    rm -rf "$out/autopkgtest"
    status=0
    autopkgtest --output-dir "$out/autopkgtest" -B "$(deb)" "$PWD" -- null \
        >"$out/autopkgtest.log" 2>&1 || status=$?
    grep -E '^(PASS|FAIL|SKIP)' "$out/autopkgtest.log" || true
    [ "$status" = 0 ] || tail -n 30 "$out/autopkgtest.log"
    echo "autopkgtest: status $status; the summary:"
    cat "$out/autopkgtest/summary" 2>/dev/null || true
    exit "$status"
    ;;
reproducible)
    # Another folder, later by 400 days, another locale, zone, umask, job count and HOME. The
    # files keep their real times (NO_FAKE_STAT): ninja compares them with each other.
    second=$out/second
    mkdir -p /root/other/build/path "$second-home"
    umask 0002
    TMPDIR=/root/other/build/path HOME=$second-home LC_ALL=C.UTF-8 TZ=XYZ-14 \
        DEB_BUILD_OPTIONS=parallel=1 NO_FAKE_STAT=1 faketime '+400 days' \
        scripts/package.sh "$second" >"$out/second.log" 2>&1 || tail -n 20 "$out/second.log"
    umask 0022
    status=0
    for file in "$first"/*.deb; do
        name=$(basename "$file")
        if cmp -s "$file" "$second/$name"; then
            echo "identical: $name ($(sha256sum <"$file" | cut -c1-16))"
            continue
        fi
        status=1
        echo "DIFFERS: $name"
        [ -f "$second/$name" ] || { echo "  not built the second time"; continue; }
        for side in first second; do
            rm -rf "$out/cmp-$side"
            mkdir -p "$out/cmp-$side"
            dpkg-deb -R "$out/$side/$name" "$out/cmp-$side"
        done
        diff -r "$out/cmp-first" "$out/cmp-second" | head -n 20 || true
        diff <(dpkg-deb -c "$file") <(dpkg-deb -c "$second/$name") | head -n 20 || true
    done
    exit "$status"
    ;;
piuparts)
    piuparts --version 2>/dev/null | head -n 1 || true
    piuparts --basetgz=/srv/base.tgz --distribution="$release" \
        --mirror="http://deb.debian.org/debian main" --no-upgrade-test "$(deb)" \
        >"$out/piuparts.log" 2>&1 && status=0 || status=$?
    tail -n 15 "$out/piuparts.log"
    exit "$status"
    ;;
*)
    echo "usage: checks.sh package|lintian|appstream|autopkgtest|reproducible|piuparts RELEASE" >&2
    exit 2
    ;;
esac
