#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One release of .ci/run, started by it as the first process of a private mount and pid
# namespace: whatever this mounts or starts ends with it. Usage:
#   release.sh RELEASE DIR COMMIT REPO CACHE
# Makes DIR/root, a fresh minbase system of RELEASE, clones COMMIT of REPO into it and runs the
# steps there as root with a bare environment (no LANG: a minimal system has none). Each step
# adds "NAME STATUS SECONDS" to DIR/results; the play step writes its time to DIR/window.
set -uo pipefail
release=$1 dir=$2 commit=$3 repo=$4 cache=$5
# The first process of a pid namespace gets no default action for these: say it.
trap 'exit 143' TERM INT HUP
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=.ci/lib.sh
. "$here/lib.sh"
root=$dir/root
results=$dir/results
: >"$results"

# step NAME COMMAND...: runs COMMAND, notes its status and time.
step() {
    local name=$1 start status
    shift
    echo
    echo "---- $release: $name ----"
    start=$(date +%s)
    "$@"
    status=$?
    echo "$name $status $(( $(date +%s) - start ))" >>"$results"
    echo "---- $release: $name: status $status after $(( $(date +%s) - start )) s ----"
    return "$status"
}

# in_system COMMAND...: runs COMMAND in the system, in the sources' folder once they are there.
# Nothing of the caller's environment but the display and CI (with CI=true the build fails on a
# warning).
in_system() {
    local cwd=/root
    [ ! -d "$root/root/viselitsa" ] || cwd=/root/viselitsa
    ${in_system_exec:+exec} chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        ${DISPLAY:+DISPLAY=$DISPLAY} ${CI:+CI=$CI} \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$cwd" "$@"
}

# The host's apt settings, for the mirror this machine is given (with what it needs, such as
# not checking a Valid-Until that a mirror's copy of testing or unstable is past), with its
# release's name turned into this one's. Unstable has no -updates or -security suites.
copy_apt_settings() {
    local host file name
    host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$host" ] || { echo "the host's release has no code name"; return 1; }
    # The settings of this machine's own, not the files of its packages (which the system's
    # packages bring in their own version, and would then ask about at their install).
    for file in /etc/apt/apt.conf.d/*; do
        [ -f "$file" ] || continue
        dpkg -S "$file" >/dev/null 2>&1 || cp "$file" "$root/etc/apt/apt.conf.d/"
    done
    rm -f "$root/etc/apt/sources.list" "$root/etc/apt/sources.list.d/"*
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        name=$root/etc/apt/${file#/etc/apt/}
        # Each name in turn (the loop), for the names that stand side by side in one line.
        if [ "$release" = "$host" ]; then
            cat "$file"
        else
            sed -E ":a; s/(^|[[:space:]])$host(-[a-z]+)?([[:space:]]|\$)/\1$release\2\3/; ta" "$file"
        fi | if [ "$release" = sid ]; then drop_suites_unstable_lacks; else cat; fi >"$name"
    done
    echo "apt settings of the host ($host) for $release:" \
        "$(cd "$root/etc/apt/apt.conf.d" && echo *)"
    cat "$root/etc/apt/sources.list" "$root/etc/apt/sources.list.d/"* 2>/dev/null \
        | grep -E '^(deb|URIs|Suites)' | sed 's/^/    /' || true
}

# Unstable's entries without "sid-updates", "sid-security" and the like: one-line entries of
# such a suite go, and a deb822 stanza goes when no suite is left in it.
drop_suites_unstable_lacks() {
    sed -E '/^[[:space:]]*deb(-src)?[[:space:]].*[[:space:]]sid-[a-z]+([[:space:]]|$)/d' \
        | sed -E '/^Suites:/ s/[[:space:]]sid-[a-z]+//g' \
        | awk -v RS= -v ORS='\n\n' '!/(^|\n)Suites:[[:space:]]*(\n|$)/'
}

# The download of a release is kept as debootstrap's own tarball of the packages (nothing
# installed, nothing configured): made here when missing. A release without a script of its
# own in this debootstrap (testing's next name) is made by unstable's, which makes it too.
make_system() {
    local tarball=$cache/$release-minbase.tgz script=()
    [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
    if [ ! -s "$tarball" ]; then
        echo "making $tarball"
        debootstrap --variant=minbase --make-tarball="$dir/download.tgz" "$release" \
            "$dir/download" "$mirror" "${script[@]}" || return 1
        mv "$dir/download.tgz" "$tarball" || return 1
        remove_system "$dir/download"
    fi
    debootstrap --variant=minbase --unpack-tarball="$tarball" "$release" "$root" "$mirror" \
        "${script[@]}" >"$dir/debootstrap.log" 2>&1 || { tail -n 20 "$dir/debootstrap.log"; return 1; }
    echo "$(du -sh "$root" | cut -f1) system from $tarball"
    copy_apt_settings || return 1
    # The same system as piuparts' base, before anything else goes in.
    tar -C "$root" --one-file-system -czf "$dir/base.tgz" . || return 1
    mkdir -p "$root/srv"
    mv "$dir/base.tgz" "$root/srv/base.tgz" || return 1
    mount_system
}

# The system's root a mount point of its own, as a container's is (a test makes the mounts
# from its folder's file system down private); the kernel's file systems, and a /dev of its
# own: the host's /dev is never bound in.
mount_system() {
    mount --bind "$root" "$root" &&
    mount -t proc proc "$root/proc" &&
    mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys" &&
    mount -t tmpfs -o mode=755,nosuid,size=16m devtmp "$root/dev" || return 1
    local node
    for node in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" \
                "tty c 5 0"; do
        # shellcheck disable=SC2086 # name, type and numbers
        mknod -m 666 "$root/dev/"$node || return 1
    done
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts" &&
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm" || return 1
    ln -s pts/ptmx "$root/dev/ptmx"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
}

install_git() {
    in_system apt-get update -qq &&
    in_system env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        git ca-certificates >/dev/null &&
    in_system git --version
}

# The sources come in as a clone (a bare copy of the repository, then the newcomer's clone of
# it inside the system), not bound in.
clone_sources() {
    git clone -q --bare --no-local "$repo" "$root/srv/viselitsa.git" &&
    in_system git clone -q /srv/viselitsa.git viselitsa &&
    in_system git -C /root/viselitsa checkout -q --detach "$commit" &&
    in_system git -C /root/viselitsa log -1 --format='%h %s'
}

# The X server of the player's desktop runs outside; its socket is bound into the system.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" \
        >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local n
    for n in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || { cat "$dir/xvfb.log"; return 1; }
    n=$(head -n 1 "$dir/display")
    mkdir -p "$root/tmp/.X11-unix"
    chmod 1777 "$root/tmp/.X11-unix"
    : >"$root/tmp/.X11-unix/X$n"
    mount --bind "/tmp/.X11-unix/X$n" "$root/tmp/.X11-unix/X$n" || return 1
    export DISPLAY=:$n
}

# The play command until its window maps; then the game is ended (SIGTERM).
play() {
    start_display || return 1
    local start pid window='' status=0
    start=$(date +%s%N)
    (in_system_exec=1 in_system scripts/run.sh >"$dir/play.log" 2>&1) &
    pid=$!
    # Every step execs the next (chroot, env, sh, run.sh, the launcher), up to the game: the
    # window's pid is this one. A fresh
    # system installs and builds first: 30 minutes at most.
    local deadline=$(( $(date +%s) + 1800 ))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    local took=$(( ($(date +%s%N) - start) / 100000000 ))
    tail -n 5 "$dir/play.log"
    if [ -n "$window" ]; then
        printf 'scripts/run.sh: window mapped after %d.%d s (%s)\n' $((took / 10)) $((took % 10)) \
            "$(grep -c '^\[[0-9]*/[0-9]*\]' "$dir/play.log") build steps" | tee "$dir/window"
        kill "$pid"
        wait "$pid" 2>/dev/null
    else
        kill "$pid" 2>/dev/null
        wait "$pid"
        status=$?
        echo "scripts/run.sh ended with status $status and no window" | tee "$dir/window"
        [ "$status" != 0 ] || status=1
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    umount "$root/tmp/.X11-unix/X"* 2>/dev/null
    unset DISPLAY
    return "$status"
}

# The test command to its end; its closing lines.
run_tests() {
    local status
    in_system scripts/test.sh >"$dir/test.log" 2>&1
    status=$?
    echo "scripts/test.sh: status $status; its closing lines:"
    tail -n 30 "$dir/test.log"
    return "$status"
}

# The test command's list of skipped tests against the release's entries in .ci/expected-skips
# of the commit under test: a skip not listed fails, and so does a listed one that ran.
check_skips() {
    local said expected unexpected stale
    said=$(sed -n 's/^skipped: \([^ ]*\) \([^:]*\): .*/\1 \2/p' "$dir/test.log" | sort -u)
    expected=$(awk -v r="$release" '!/^#/ && NF >= 3 && ($1 == r || $1 == "*") { print $2, $3 }' \
        "$root/root/viselitsa/.ci/expected-skips" 2>/dev/null | sort -u)
    grep '^Skipped tests:' "$dir/test.log" || { echo "the test command gave no list of skipped tests"; return 1; }
    grep '^skipped: ' "$dir/test.log" || true
    unexpected=$(comm -23 <(printf '%s\n' "$said") <(printf '%s\n' "$expected") | grep . || true)
    stale=$(comm -13 <(printf '%s\n' "$said") <(printf '%s\n' "$expected") | grep . || true)
    [ -z "$unexpected" ] || echo "skipped, and not expected on $release: $unexpected"
    [ -z "$stale" ] || echo "expected to skip on $release, and ran: $stale"
    [ -z "$unexpected" ] && [ -z "$stale" ]
}

step system make_system || exit 1
step git install_git || exit 1
step clone clone_sources || exit 1
step play play
step test run_tests
step skips check_skips
for check in package lintian appstream autopkgtest reproducible piuparts; do
    step "$check" in_system .ci/checks.sh "$check" "$release"
done
# Every mount of the system, innermost first, before the namespace ends.
awk -v d="$root" 'index($5, d "/") == 1 || $5 == d { print $5 }' /proc/self/mountinfo | sort -r \
    | while read -r target; do
    umount -l "$target"
done
exit 0
