# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What .ci/run and .ci/release.sh share. Sourced, not run.

# Debian's mirror, for the callers' debootstrap.
# shellcheck disable=SC2034 # used by the scripts that source this
mirror=http://deb.debian.org/debian

# has_mounts DIR: whether anything is mounted at DIR or under it, as this process sees it.
# findmnt -R alone only looks below DIR when DIR itself is a mount point.
has_mounts() {
    local dir
    dir=$(realpath -m "$1")
    [ -z "$(findmnt -R "$dir" 2>/dev/null)" ] || return 0
    awk -v d="$dir" '$5 == d || index($5, d "/") == 1 { found = 1 } END { exit !found }' \
        /proc/self/mountinfo
}

# remove_system DIR: removes a system folder, but only when nothing is mounted in it, and
# never past the edge of its file system. Status 1, and DIR left alone, when it has mounts.
remove_system() {
    [ -e "$1" ] || return 0
    ! has_mounts "$1" || return 1
    rm -rf --one-file-system "$1"
}
