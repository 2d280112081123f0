#!/usr/bin/env bash
# Under a real X server (Xvfb): the installed `viselitsa` started with an empty HOME creates the
# game folder and the game's window appears, with the game running in that folder; a folder it
# cannot make is reported in a dialog, and the launcher exits non-zero once it is closed.
# Usage: launcher-xvfb.sh STAGE_DIR   (re-runs itself under xvfb-run when there is no DISPLAY)
set -euo pipefail
if [ -z "${VISELITSA_UNDER_XVFB:-}" ]; then
    VISELITSA_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
stage=$1
work=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ ! -s "$work/err" ] || sed 's/^/  stderr: /' "$work/err"; exit 1; }

# Starts the installed launcher in the background with a bare environment; sets pid.
launch() {
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$1" "${@:2}" \
        "$stage/usr/bin/viselitsa" </dev/null >"$work/out" 2>"$work/err" &
    pid=$!
}

# The first window the process maps, within 20 s.
window_of() {
    timeout 20 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}

# First start: the folder appears, and the game, exec'ed in place of the launcher, shows its
# window with the folder as its working directory.
home=$work/home
mkdir -p "$home"
launch "$home"
window=$(window_of "$pid") || true
[ -n "$window" ] || fail "no game window appeared"
folder=$home/.local/share/viselitsa
[ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$stage/usr/libexec/viselitsa/viselitsa")" ] \
    || fail "the window belongs to $(readlink "/proc/$pid/exe"), not the game"
[ "$(readlink "/proc/$pid/cwd")" = "$folder" ] \
    || fail "the game runs in $(readlink "/proc/$pid/cwd"), not $folder"
for f in word1 word2 word3 word4 word5 word6 1 2; do
    cmp -s "$stage/usr/share/viselitsa/$f.resurs" "$folder/$f.resurs" || fail "$f.resurs not copied"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# An uncreatable folder: the message goes to stderr and to a dialog; closing the dialog ends
# the launcher with a failure status.
: > "$work/plain-file"
launch "$home" XDG_DATA_HOME="$work/plain-file"
window=$(window_of "$pid") || true
[ -n "$window" ] || fail "no dialog appeared"
[ "$(xdotool getwindowname "$window")" = "Виселица" ] \
    || fail "dialog titled '$(xdotool getwindowname "$window")'"
grep -q "«$work/plain-file/viselitsa».*Not a directory" "$work/err" || fail "no message on stderr"
xdotool windowfocus --sync "$window" key Return
rc=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "the launcher did not end when the dialog closed"
wait "$pid" || rc=$?
pid=
[ "$rc" = 1 ] || fail "exit status $rc after the dialog, expected 1"
echo PASS
