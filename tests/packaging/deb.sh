#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack builds the .deb: it holds exactly the installed files with the right modes, and its
# dependencies name the Qt libraries (from dpkg-shlibdeps), the Qt platform plugins and the
# font. Usage: deb.sh BUILD_DIR OUT_DIR EXPECTED_LIST VERSION
set -euo pipefail
build=$1 out=$2 expected=$3 version=$4
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 \
    || { cat "$out.log"; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$out/viselitsa_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$out")"

contents=$(dpkg-deb -c "$deb")
listed=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$contents" | LC_ALL=C sort)
diff -u "$expected" <(printf '%s\n' "$listed") || fail "package files differ (+ in the .deb)"
for program in usr/bin/viselitsa usr/bin/viselitsa-words usr/libexec/viselitsa/viselitsa; do
    grep -Eq "^-rwxr-xr-x root/root .* \./$program\$" <<<"$contents" \
        || fail "$program is not an executable owned by root"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = viselitsa ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libqt6widgets6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
# Installable here: apt resolves every dependency (a simulation, nothing is installed).
apt-get install -s "$(realpath "$deb")" 2>&1 | grep -q '^Inst viselitsa ' \
    || fail "apt-get cannot install the package: $(apt-get install -s "$(realpath "$deb")" 2>&1)"
dpkg-deb -I "$deb" | sed -n '/Package:/,$p'
echo "PASS: $deb"
