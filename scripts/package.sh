#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ with `dpkg-buildpackage -us -uc -b` in a clean copy
# of the sources (no build folders, nothing ignored by git), then runs lintian on the result
# when lintian is installed. Usage: package.sh [OUT_DIR]   (default: build-deb/)
# OUT_DIR receives the .deb, the -dbgsym .deb, the .buildinfo, the .changes and the build log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/viselitsa-$version
mkdir -p "$src"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files, as they are in the working tree.
    # Tracked files deleted in the working tree are left out.
    (cd "$root" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
        | tar --null --files-from=- -cf -) | tar -C "$src" -xf -
else
    tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
fi

rm -rf "$out"
mkdir -p "$out"
echo "Building viselitsa $version in $src (log: $out/build.log)"
options=${DEB_BUILD_OPTIONS:-}
[[ " $options " == *" parallel="* ]] || options="parallel=$(nproc) $options"
if ! (cd "$src" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc -b) \
        >"$out/build.log" 2>&1; then
    tail -n 15 "$out/build.log"
    echo "package.sh: dpkg-buildpackage failed, see $out/build.log" >&2
    exit 1
fi
mv "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out/"
changes=$(ls "$out"/*.changes)
echo "Built: $(cd "$out" && ls ./*.deb | tr '\n' ' ')"

if command -v lintian >/dev/null; then
    # --pedantic shows every tag; the ones this package keeps are overridden in debian/, each
    # with its reason, so any output at all is news. Errors and warnings fail the build.
    status=0
    lintian --pedantic --display-info --display-experimental --fail-on error,warning \
        "$changes" >"$out/lintian.log" || status=$?
    if [ -s "$out/lintian.log" ]; then
        cat "$out/lintian.log"
        echo "package.sh: lintian reports the tags above" >&2
    fi
    exit "$status"
else
    echo "lintian is not installed: the package was not checked"
fi
