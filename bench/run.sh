#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its benchmarks, runs them and prints the results table (Markdown) on
# stdout; Google Benchmark's own reports and the start-up rounds go to <build>/bench-details.txt.
# Usage: bench/run.sh [build-folder]   (default build/, the README's folder)
# Takes about three minutes; run it on an otherwise idle machine, or on a shared one pinned to a
# few cores that the others leave alone (taskset -c 12-14 bench/run.sh): everything it starts
# inherits the pinning, and the table's head says how loaded the machine was.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p "$build"
build=$(cd "$build" && pwd) # the programs are started from another folder

. scripts/lib.sh
# What the game needs, then the benchmarks' own extras (Google Benchmark, Xvfb, Xlib headers;
# GoogleTest, since the build folder is configured with the tests as the README's build is).
scripts/deps.sh run >&2
need_packages libbenchmark-dev libgtest-dev xvfb xauth libx11-dev >&2

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVISELITSA_BENCH=ON >/dev/null
targets=(bench_logic)
for t in viselitsa viselitsa-launcher bench_window bench_soak bench_baseline bench_startup; do
    # The window's benchmarks need the Qt window; the build may be without it.
    ninja -C "$build" -t query "$t" >/dev/null 2>&1 && targets+=("$t")
done
cmake --build "$build" --target "${targets[@]}" >&2

details=$build/bench-details.txt
: >"$details"
# Nothing of the caller's Qt settings may skew one side of a comparison.
for var in $(env | grep -o '^QT_[A-Z_]*' || true); do unset "$var"; done

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "Machine: $(nproc --all) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); this run on $(nproc) of them; load average at the start $(load)."
echo "Figures are medians of interleaved repetitions (the last column). A ratio is of the two"
echo "medians, or for start-up the median of the rounds' paired ratios; its 95 % interval (a"
echo "bootstrap) is beside it. A bar is met only when the whole interval lies under it, missed when"
echo "the whole interval lies over it, and otherwise undecided."
echo
echo "| measure | figure | baseline | ratio | 95 % interval | bar | result | runs |"
echo "|---|---|---|---|---|---|---|---|"
"$build/bench_logic" 2>>"$details"
[ -x "$build/bench_window" ] && "$build/bench_window" 2>>"$details"
# A long session, 2,000 games, with the score list shown every 25 games and without it, and the
# game menu opened every 5 games; against a bare window opening its menu in the same games, so
# that what the toolkit keeps for each window activation is not counted as the game's. The heap's
# free pages are handed back before each sample: the allocator keeps a freed 256 KB now and then,
# one step that landed before or after game 200 by chance and decided the bar by itself.
if [ -x "$build/bench_soak" ]; then
    bare=$(mktemp)
    "$build/bench_soak" --games 2000 --from 200 --menu-every 5 --trim --bare "$bare" 2>>"$details"
    "$build/bench_soak" --games 2000 --from 200 --list-every 25 --menu-every 5 --trim --samples \
        --against "$bare" \
        --what "Soak, 2,000 games, score list every 25 games: resident memory gained" 2>>"$details"
    "$build/bench_soak" --games 2000 --from 200 --list-every 0 --menu-every 5 --trim --samples \
        --against "$bare" \
        --what "Soak, 2,000 games, no score list: resident memory gained" 2>>"$details"
    rm -f "$bare"
fi

if [ -x "$build/viselitsa" ] && [ -x "$build/bench_startup" ] && [ -x "$build/bench_baseline" ]; then
    work=$(mktemp -d)
    bus_pid=
    cleanup() {
        [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
        xvfb_stop
        rm -rf "$work"
    }
    trap cleanup EXIT
    cp -r data/. "$work/" 2>/dev/null || true
    xvfb_start "$work" 1280x1024x24 "$details"
    # One session bus for the run, for both programs: without one each forks dbus-launch for
    # the accessibility bridge's lookup (which starts a bus and waits for it, 10 to 13 ms, or
    # where dbus-x11 is missing fails after trying every folder of PATH, about 2 ms), time that
    # only thins the ratio. Ended by its pid.
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    bus_pid=$(sed -n 2p <<<"$bus")
    # The player's path too: the launcher (its game folder in $work/data, filled at the
    # unmeasured first round) exec'ing the game. Each pays the toolkit's start-up only once.
    programs=("baseline=$build/bench_baseline" "viselitsa=$build/viselitsa")
    bars=(--startup-bar viselitsa=1.05)
    if [ -x "$build/viselitsa-launcher" ]; then
        programs+=("launcher=$build/viselitsa-launcher")
        bars+=(--startup-bar launcher=1.07)
    fi
    # 100 rounds: with 25 the ratio's interval is about ±10 %, with 100 about ±2 %.
    DISPLAY=$xvfb_display XDG_DATA_HOME=$work/data DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus") \
        "$build/bench_startup" --runs 100 --idle 2 --memory-every 10 --bar 1.15 "${bars[@]}" \
        --dir "$work" "${programs[@]}" 2>>"$details"
fi
echo
echo "Load average at the end: $(load)."
