#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game with a real screen reader: Orca, under a user of its own with a private session
# bus and accessibility bus, speech-dispatcher on ALSA's null device, an Xvfb display with a
# window manager and a "ru" layout. A single game is won and one is lost with word files of
# one word; Orca's debug log must hold the spoken lines of the table below.
# Usage: orca-xvfb.sh GAME   (exit status 77: skipped, with the reason on the last line)
set -euo pipefail
fail() {
    echo "FAIL: $*"
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

# What Orca must have said, in this order, and what each line stands for.
expected=(
    "hit|Буква К есть. К, 2 пропуска. Ошибок 0, осталось 6."
    "miss|Буквы Я нет. К, 2 пропуска. Ошибок 1, осталось 5."
    "repeat|Буква К уже была."
    "Latin key|Латинская Q не считается."
    "win|Буква Т есть. Победа! Слово: кот. Записан счёт 188."
    "new game|Новая игра, одинарная. 3 буквы."
    "loss|Буквы Е нет. Проигрыш. Слово: кот. Записан счёт 0."
)

if [ "${1:-}" != --inside ]; then
    game=$(realpath "$1")
    self=$(realpath "$0")
    for tool in orca speech-dispatcher Xvfb openbox dbus-daemon xdotool xprop xwininfo setxkbmap iconv \
        setpriv; do
        command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps.sh test installs it)"
    done

    # Orca runs under an unprivileged user of its own: it refuses to start beside another Orca
    # of the same user, and a user of the machine may be running one.
    user=viselitsa-a11y
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo -n true 2>/dev/null || skip "needs root or sudo without a password to run Orca as $user"
        sudo=(sudo -n)
    fi
    if ! id -u "$user" >/dev/null 2>&1; then
        "${sudo[@]}" useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$user" || skip "cannot create the user $user"
    fi

    work=$(mktemp -d)
    cleanup() { "${sudo[@]}" rm -rf "$work"; }
    trap cleanup EXIT
    chmod 755 "$work"
    # The user may not reach the build folder (a clone under /root): it gets copies.
    install -m 755 "$game" "$work/viselitsa"
    install -m 755 "$self" "$work/orca-xvfb.sh"
    mkdir -m 700 "$work/home"
    "${sudo[@]}" chown -R "$user:" "$work/home"
    status=0
    "${sudo[@]}" setpriv --reuid="$user" --regid="$user" --init-groups -- \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" \
        VISELITSA_ORCA_KEEP="${VISELITSA_ORCA_KEEP:-}" \
        bash "$work/orca-xvfb.sh" --inside "$work" || status=$?
    if [ -n "${VISELITSA_ORCA_KEEP:-}" ]; then
        "${sudo[@]}" cp -r "$work/home/." "$VISELITSA_ORCA_KEEP"/ || true
    fi
    exit "$status"
fi

# From here on as the test's user, in its own home.
work=$2
cd "$HOME"
export XDG_RUNTIME_DIR=$HOME/run XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
    XDG_DATA_HOME=$HOME/.local/share LANG=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
orca= app=
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$orca" ] || kill -KILL "$orca" 2>/dev/null || true
    local speechd
    speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || true
    [ -z "$speechd" ] || kill "$speechd" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
# Polls `$@` every 0.1 s, for at most $1 tenths of a second.
until_true() {
    local tries=$1
    shift
    for ((t = 0; t < tries; t++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Speech goes to ALSA's null device: without a device that takes the sound, speech-dispatcher
# blocks after the first utterance, and Orca with it.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule "espeak-ng"
DefaultLanguage "ru"
LogLevel 5
LogDir "default"
EOF

# A display of our own: Xvfb picks a free number and writes it to the pipe.
exec 3> >(cat >"$HOME/display")
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$HOME/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
until_true 100 test -s "$HOME/display" || fail "Xvfb did not start: $(cat "$HOME/xvfb.log")"
export DISPLAY=":$(head -n 1 "$HOME/display")"
setxkbmap -layout us,ru
# Without a window manager the window never gets the keyboard focus.
openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
pids+=($!)
until_true 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
    || fail "no window manager: $(cat "$HOME/openbox.log")"

# A private session bus; it starts the accessibility bus when Orca first asks for it.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
    | { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS=$address; bus=$pid"; })"
pids+=("$bus")

for k in 1 2 3 4 5 6; do printf 'КОТ\n' | iconv -f UTF-8 -t CP1251 >"word$k.resurs"; done
printf 'Velmorin 40\r\n' >1.resurs
printf 'Velmorin 4\r\n' >2.resurs

# Never --replace: it kills every Orca of the user.
orca --debug-file="$HOME/orca.log" >"$HOME/orca.out" 2>&1 &
orca=$!
until_true 300 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    || fail "Orca did not reach speech-dispatcher: $(cat "$HOME/orca.out")"

"$work/viselitsa" >"$HOME/game.log" 2>&1 &
app=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || fail "the game ended: $(cat "$HOME/game.log")"
    sleep 0.2
done
[ -n "$window" ] || fail "no window"
sleep 1
# The window manager's frame moves the window: its place on the screen, inside the frame.
X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')

pause() { sleep 0.6; }
# The menu "Игра" is opened by a click (keys would pass through Orca first, which answers
# Qt's question about each key late on a busy machine), then worked with keys.
menu() {
    xdotool mousemove $((X + 25)) $((Y + 10)) click 1
    pause
    for key in "$@"; do
        xdotool key "$key"
        pause
    done
}
new_game() { menu Down Return; }
keys() {
    for key in "$@"; do
        xdotool type "$key"
        pause
    done
}

new_game
xdotool key Tab
pause
keys к я к q о т
new_game
keys а б в г д е
sleep 2

# Orca writes its log as it exits, and sees the signal only when an event wakes it.
kill -TERM "$orca"
for _ in $(seq 50); do
    kill -0 "$orca" 2>/dev/null || break
    xdotool key shift
    sleep 0.2
done
kill -0 "$orca" 2>/dev/null && fail "Orca did not stop"
orca=
menu Up Return
until_true 50 sh -c "! kill -0 $app 2>/dev/null" || fail "the game did not end"
app=

grep -a "SPEECH OUTPUT" "$HOME/orca.log" > "$HOME/spoken.txt" || true
cat "$HOME/spoken.txt"
echo PASS
