#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package.sh builds the Debian package and lintian (--pedantic, infos too) reports
# nothing that debian/ does not override with its reason. The .deb holds exactly the installed
# files (man pages compressed, plus the changelog and copyright) with the right modes; its
# dependencies name the Qt libraries, the Qt platform plugins and the font; apt can install it
# here; every program is hardened (fortify on every compile, bind-now on every link), stripped,
# names no path of the build, and has its debug symbols in the -dbgsym package. Unpacked, the
# launcher prepares a game folder in an empty HOME and the packaged game shows its window
# under Xvfb.
# Skipped (77) where dpkg-buildpackage, dh or lintian is missing.
# Usage: deb.sh SOURCE_DIR OUT_DIR EXPECTED_LIST VERSION SHIPPED_DATA_DIR, with
# VISELITSA_GAME_FILES set for the launcher tests it runs on the package.
set -euo pipefail
source=$1 out=$2 expected=$3 version=$4 shipped=$5
here=$(cd "$(dirname "$0")" && pwd)
for tool in dpkg-buildpackage dh lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

"$source/scripts/package.sh" "$out" || fail "scripts/package.sh failed"
[ ! -s "$out/lintian.log" ] || fail "lintian reports: $(cat "$out/lintian.log")"
[ "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)" = "$version" ] \
    || fail "debian/changelog is not at the project's version $version"
arch=$(dpkg --print-architecture)
deb=$out/viselitsa_${version}_$arch.deb
dbgsym=$out/viselitsa-dbgsym_${version}_$arch.deb
[ -f "$deb" ] && [ -f "$dbgsym" ] || fail "package.sh made: $(ls "$out")"

contents=$(dpkg-deb -c "$deb")
listed=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$contents" | LC_ALL=C sort)
wanted=$( (sed 's|^\(usr/share/man/.*\.6\)$|\1.gz|' "$expected"
           printf '%s\n' usr/share/doc/viselitsa/changelog.gz usr/share/doc/viselitsa/copyright \
                  usr/share/lintian/overrides/viselitsa) \
         | LC_ALL=C sort)
diff -u <(printf '%s\n' "$wanted") <(printf '%s\n' "$listed") \
    || fail "package files differ (+ in the .deb)"
programs=(usr/games/viselitsa usr/games/viselitsa-words usr/libexec/viselitsa/viselitsa
          usr/libexec/viselitsa/viselitsa-failure-box)
for program in "${programs[@]}"; do
    grep -Eq "^-rwxr-xr-x root/root .* \./$program\$" <<<"$contents" \
        || fail "$program is not an executable owned by root"
done
wrong=$(awk -v programs="${programs[*]}" '
    BEGIN { split(programs, p, " "); for (i in p) exe["./" p[i]] = 1 }
    $1 !~ /^d/ { want = ($6 in exe) ? "-rwxr-xr-x" : "-rw-r--r--"
                 if ($1 != want || $2 != "root/root") print $1, $2, $6 }' <<<"$contents")
[ -z "$wrong" ] || fail "files with the wrong mode or owner: $wrong"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = viselitsa ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# Debian 13 renamed the libraries whose ABI changed with the 64-bit time_t (libqt6core6t64).
for needed in libqt6widgets6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -qxF -e "$needed" -e "${needed}t64" <<<"$names" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"
# Installable here: apt resolves every dependency (a simulation, nothing is installed).
# Its whole answer first: a grep that stops reading early would make apt fail on the pipe.
simulated=$(apt-get install -s "$(realpath "$deb")" 2>&1) \
    || fail "apt-get cannot install the package: $simulated"
grep -q '^Inst viselitsa ' <<<"$simulated" || fail "apt-get would not install it: $simulated"

# The flags dpkg-buildflags gives reach every compile and link of the package build.
log=$out/build.log
# The compiler by whatever path debhelper gives CMake (/usr/bin/c++, /usr/bin/x86_64-linux-gnu-g++).
cxx='/usr/bin/[^ ]*[cg]\+\+'
compiles=$(grep -cE "^\\[[0-9]+/[0-9]+\\] $cxx .* -c " "$log") || true
links=$(grep -cE "^\\[[0-9]+/[0-9]+\\] : && $cxx " "$log") || true
[ "$compiles" -gt 0 ] && [ "$links" -ge 3 ] || fail "no compile or link commands in $log"
unfortified=$(grep -E "^\\[[0-9]+/[0-9]+\\] $cxx .* -c " "$log" \
              | grep -v -e ' -O2 .*-D_FORTIFY_SOURCE=2 ' || true)
[ -z "$unfortified" ] || fail "compiled without -O2 ... -D_FORTIFY_SOURCE=2: $unfortified"
lazy=$(grep -E "^\\[[0-9]+/[0-9]+\\] : && $cxx " "$log" | grep -v -e '-Wl,-z,now' || true)
[ -z "$lazy" ] || fail "linked without -z now: $lazy"

unpacked=$out/unpacked
rm -rf "$unpacked" "$out/dbgsym"
dpkg-deb -x "$deb" "$unpacked"
dpkg-deb -x "$dbgsym" "$out/dbgsym"
for program in "${programs[@]}"; do
    elf=$unpacked/$program
    readelf -d "$elf" | grep -Eq 'FLAGS_1.* NOW' || fail "$program is not bind-now"
    readelf -d "$elf" | grep -Eq 'FLAGS_1.* PIE' || fail "$program is not PIE"
    ! readelf -S "$elf" | grep -q '\.debug_info' || fail "$program is not stripped"
    id=$(readelf -n "$elf" | sed -n 's/^ *Build ID: //p')
    [ -n "$id" ] || fail "$program has no build id"
    debug=$out/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    [ -f "$debug" ] && readelf -S "$debug" | grep -q '\.debug_info' \
        || fail "$program: no debug symbols at ${debug#"$out"/dbgsym}"
done
# Nothing in the programs names the folder the package was built in (package.sh builds in
# .../viselitsa-VERSION): such a path makes the .deb differ with where it was built.
tied=$(for program in "${programs[@]}"; do
           grep -laF "/viselitsa-$version/" "$unpacked/$program" || true
       done)
[ -z "$tied" ] || fail "programs that name the build folder: $tied"
# The word checker and the game print through the fortified functions where they can.
# (The symbols read whole first: grep -q leaving early would end nm with SIGPIPE, which
# pipefail counts as a failure once the list outgrows a pipe's first write.)
symbols=$(nm -D "$unpacked/usr/games/viselitsa-words")
grep -q '__snprintf_chk' <<<"$symbols" \
    || fail "viselitsa-words calls no fortified function"

"$here/launcher-folder.sh" "$unpacked" "$shipped" || fail "the packaged launcher (above)"
"$here/launcher-xvfb.sh" "$unpacked" - "$shipped" || fail "the packaged game (above)"
dpkg-deb -I "$deb" | sed -n '/Package:/,$p'
echo "PASS: $deb"
