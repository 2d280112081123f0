#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game with a real screen reader: Orca, under a user of its own with a private session
# bus and accessibility bus, speech-dispatcher on ALSA's null device, an Xvfb display with a
# window manager and a "ru" layout. A single game is won and one is lost with word files of
# one word, then the score list is shown, a line of it read and the list closed with Escape,
# and shown again, reset and closed with a double click; Orca's debug log must hold the spoken
# lines of the table below, and Orca must call the window by its name.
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

# The game as played: what is done, and what Orca says in answer. The next step waits until
# speech-dispatcher has been handed the answer. A row with a label is one of the game's own
# announcements, checked at the end in Orca's debug log; the others are Orca's own speech,
# used only to wait for. A row whose action is "hear" does nothing and waits: the shown list
# takes the focus and Orca says its name, the name of the menu too, so the menu's next opening
# waits for a "Счет." of its own.
steps=(
    "|menu game-menu|Игра."
    "|key Down|Новая."
    "new game|key Return|Новая игра, одинарная. 3 буквы."
    "|key Tab|Буква text."
    "hit|type к|Буква К есть. К, 2 пропуска. Ошибок 0, осталось 6."
    "miss|type я|Буквы Я нет. К, 2 пропуска. Неверные буквы: Я. Ошибок 1, осталось 5."
    "repeat|type к|Буква К уже была."
    "Latin key|type q|Латинская Q не считается."
    "hit|type о|Буква О есть. К, О, пропуск. Ошибок 1, осталось 5."
    "win|type т|Буква Т есть. Победа! Слово: кот. Записан счёт 188."
    "|menu game-menu|Игра."
    "|key Down|Новая."
    "new game|key Return|Новая игра, одинарная. 3 буквы."
    "miss|type а|Буквы А нет. 3 пропуска. Неверные буквы: А. Ошибок 1, осталось 5."
    "miss|type б|Буквы Б нет. 3 пропуска. Неверные буквы: А, Б. Ошибок 2, осталось 4."
    "wrong letter again|type а|Буква А уже была. Неверные буквы: А, Б."
    "miss|type в|Буквы В нет. 3 пропуска. Неверные буквы: А, Б, В. Ошибок 3, осталось 3."
    "miss|type г|Буквы Г нет. 3 пропуска. Неверные буквы: А, Б, В, Г. Ошибок 4, осталось 2."
    "miss|type д|Буквы Д нет. 3 пропуска. Неверные буквы: А, Б, В, Г, Д. Ошибок 5, осталось 1."
    "loss|type е|Буквы Е нет. Проигрыш. Слово: кот. Записан счёт 0."
    "|menu score-menu|Счет."
    "|key Down|Одинарная игра."
    "score list|key Return|Счёт, Одинарная игра: 3 строки. Первая: Velmorin 40."
    "|hear|Счет."
    "|key Down|Noname 188."
    "score list closed|key Escape|Счёт закрыт."
    "keys back in the letter box|type к|Игра не идёт."
    "|menu score-menu|Счет."
    "|key Down|Одинарная игра."
    "score list|key Return|Счёт, Одинарная игра: 3 строки. Первая: Velmorin 40."
    "|hear|Счет."
    "|menu score-menu|Счет."
    "|key Down|Одинарная игра."
    "|key Down|До проигрыша."
    "|key Down|Обнулить счет 1."
    "score reset|key Return|Счёт одинарной игры обнулён."
    "score list closed|double-click score-list|Счёт закрыт."
    "keys back in the letter box|type к|Игра не идёт."
)

if [ "${1:-}" != --inside ]; then
    game=$(realpath "$1")
    self=$(realpath "$0")
    . "$(dirname "$self")/../../scripts/lib.sh"
    need_tools orca speech-dispatcher Xvfb openbox dbus-daemon xdotool xprop xwininfo setxkbmap \
        iconv pgrep setpriv 2>&1 || exit 1

    # Orca runs under an unprivileged user of its own: it refuses to start beside another Orca
    # of the same user, and a user of the machine may be running one.
    user=viselitsa-a11y
    PATH=$PATH:/usr/sbin:/sbin # useradd, for a user whose PATH lacks them
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo -n true 2>/dev/null || skip "needs root or sudo without a password to run Orca as $user"
        sudo=(sudo -n)
    fi
    if ! id -u "$user" >/dev/null 2>&1; then
        "${sudo[@]}" useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$user" || skip "cannot create the user $user"
    fi

    gid=$(id -g "$user")
    # Under /tmp, which every user may pass through, whatever TMPDIR says.
    work=$(mktemp -d /tmp/viselitsa-orca.XXXXXX)
    cleanup() { "${sudo[@]}" rm -rf "$work"; }
    trap cleanup EXIT
    chmod 755 "$work"
    # The user may not reach the build folder (a clone under /root): it gets copies.
    install -m 755 "$game" "$work/viselitsa"
    install -m 755 "$self" "$work/orca-xvfb.sh"
    install -m 644 "$(dirname "$self")/../../scripts/lib.sh" "$work/lib.sh"
    mkdir -m 700 "$work/home"
    "${sudo[@]}" chown -R "$user:$gid" "$work/home"
    status=0
    "${sudo[@]}" setpriv --reuid="$user" --regid="$gid" --init-groups -- \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" bash "$work/orca-xvfb.sh" --inside "$work" || status=$?
    # VISELITSA_ORCA_KEEP=DIR keeps the logs (orca.log, spoken.txt, speech-dispatcher's) for a look.
    if [ -n "${VISELITSA_ORCA_KEEP:-}" ]; then
        "${sudo[@]}" cp -r "$work/home/." "$VISELITSA_ORCA_KEEP"/ || true
    fi
    exit "$status"
fi

# From here on as the test's user, in its own home.
work=$2
# shellcheck source=../../scripts/lib.sh # copied beside this script
. "$work/lib.sh"
cd "$HOME"
export XDG_RUNTIME_DIR=$HOME/run XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache \
    XDG_DATA_HOME=$HOME/.local/share LANG=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
orca='' app=''
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$orca" ] || kill -KILL "$orca" 2>/dev/null || true
    local speechd
    speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || true
    [ -z "$speechd" ] || kill "$speechd" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

# Speech goes to ALSA's null device: without a device that takes the sound, speech-dispatcher
# blocks after the first utterance, and Orca with it. Its log at level 5 holds each text as it
# arrives, which the test waits for: Orca's own log is written only as Orca exits.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule "espeak-ng"
DefaultLanguage "ru"
LogLevel 5
LogDir "default"
EOF

xvfb_start "$HOME" || fail "Xvfb did not start: $(cat "$HOME/xvfb.log")"
pids+=("$xvfb_pid")
export DISPLAY=$xvfb_display
setxkbmap -layout us,ru
# Without a window manager the window never gets the keyboard focus.
openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
pids+=($!)
until_true 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
    || fail "no window manager: $(cat "$HOME/openbox.log")"

# A private session bus; it starts the accessibility bus when Orca first asks for it.
{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address
pids+=("$bus")

one_word_folder . КОТ

# What speech-dispatcher has been handed so far, one utterance a line without its markup.
speechd_log=$XDG_RUNTIME_DIR/speech-dispatcher/log/speech-dispatcher.log
handed() {
    grep -a -F 'DATA:|' "$speechd_log" 2>/dev/null | sed 's/.*DATA:|//' | sed 's/<[^>]*>//g; s/\r$//'
}
declare -A awaited
patience=200
# Waits until `text` has been handed to speech-dispatcher once more than before: 20 s at most,
# 1 s once one of the game's announcements was missed, so that a game without them is still
# played to its end, quickly. Orca's own speech (`own`) is only a sign that Orca follows, in
# whatever words its release has: any utterance that starts with the name (without its full
# stop) and goes on with a space, a full stop or nothing counts ("Счет.", "Счет menu", "Счет
# List with 3 items Счет"), and missing it costs at most 5 s.
await() {
    local text=$1 own=${2:-} said
    awaited[$text]=$((${awaited[$text]:-0} + 1))
    local wait=$patience
    [ -z "$own" ] || wait=$((patience < 50 ? patience : 50))
    for ((t = 0; t < wait; t++)); do
        if [ -n "$own" ]; then
            said=$(handed | awk -v name="${text%.}" 'index($0, name) == 1 &&
                (length($0) == length(name) || substr($0, length(name) + 1, 1) ~ /[ .]/)' | grep -c . || true)
        else
            said=$(handed | grep -c -x -F -- "$text")
        fi
        [ "$said" -ge "${awaited[$text]}" ] && return 0
        sleep 0.1
    done
    echo "not spoken in $((wait / 10)) s: $text"
    [ -n "$own" ] || patience=10
    return 1
}

# speech-dispatcher is started here rather than spawned by Orca's first connection: a client that
# spawns it while another one's server is still starting is refused ("Server refused to
# autospawn"), and Orca does not start. In the foreground (-s), so that its pid is known; -t 0:
# it stays between clients, up to the end.
speech-dispatcher -s -t 0 >"$HOME/speechd.out" 2>&1 &
pids+=($!)
until_true 100 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    || fail "speech-dispatcher did not start: $(cat "$HOME/speechd.out")"

if pgrep -u "$(id -u)" -x orca >/dev/null; then fail "an Orca of this user is running already"; fi
# Never --replace: it kills every Orca of the user.
orca --debug-file="$HOME/orca.log" >"$HOME/orca.out" 2>&1 &
orca=$!
# Its greeting, in whatever words its release has, is only waited for: Orca must be running.
await "Screen reader on." own || kill -0 "$orca" 2>/dev/null || fail "Orca did not start: $(cat "$HOME/orca.out")"

"$work/viselitsa" >"$HOME/game.log" 2>&1 &
app=$!
window=$(window_of "$app") || case $? in
    2) fail "the game ended: $(cat "$HOME/game.log")" ;;
    *) fail "no window" ;;
esac
# The focus in the name box, as Orca tells it: a sign that Orca follows the window, waited
# for and no more (Orca's releases word it differently); the game's announcements decide.
await "Имя text." own || echo "Orca's echo of the name box not heard; going on"
# The window manager's frame moves the window: its place on the screen, inside the frame.
X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')

# The menu "Игра" is opened by a click: Alt pressed and released at once, as xdotool sends it,
# was seen to open and close the menu bar again while Orca was slow to pass the keys on.
act() {
    case $1 in
    menu) mouse_to "$2" && xdotool click 1 ;;
    double-click) mouse_to "$2" && xdotool click --repeat 2 1 ;;
    key) xdotool key "$2" ;;
    type) xdotool type "$2" ;;
    esac
}
played=true
for step in "${steps[@]}"; do
    IFS='|' read -r label action text <<<"$step"
    # shellcheck disable=SC2086 # the action's words are its arguments
    act $action
    if [ -n "$label" ]; then
        await "$text" || played=false
    else
        await "$text" own || true
    fi
done

# Orca writes its log as it exits, and sees the signal only when an event wakes it: stop
# Orca first, with keys that it hears, then the game.
kill -TERM "$orca"
for _ in $(seq 100); do
    kill -0 "$orca" 2>/dev/null || break
    xdotool key shift
    sleep 0.1
done
if kill -0 "$orca" 2>/dev/null; then fail "Orca did not stop"; fi
orca=
kill "$app"
wait "$app" 2>/dev/null || true
app=

# What Orca said, one utterance a line, and the game's announcements among it in their order.
sed -n "s/.* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$HOME/orca.log" >"$HOME/spoken.txt"
unheard=0
# The window's name, as Orca announces it (with a role word or none, as its release has it).
if ! grep -qE '^Виселица([ .]|$)' "$HOME/spoken.txt"; then
    echo "the window was not announced by its name"
    unheard=$((unheard + 1))
fi
heard=0
for step in "${steps[@]}"; do
    IFS='|' read -r label _ text <<<"$step"
    [ -n "$label" ] || continue
    found=$(tail -n +$((heard + 1)) "$HOME/spoken.txt" | grep -n -x -F -m 1 -- "$text" | cut -d: -f1) || true
    if [ -n "$found" ]; then
        heard=$((heard + found))
    else
        echo "not in Orca's log ($label): $text"
        unheard=$((unheard + 1))
    fi
done
if [ "$unheard" -gt 0 ] || [ "$played" != true ]; then
    echo "Orca said:"
    sed 's/^/    /' "$HOME/spoken.txt"
    fail "$unheard of the game's announcements missing"
fi
echo "PASS"
