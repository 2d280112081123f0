#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and its benchmarks, runs them and prints the results table (Markdown) on
# stdout; Google Benchmark's own reports and the start-up rounds go to <build>/bench-details.txt.
# Usage: bench/run.sh [build-folder]   (default build/, the README's folder)
# Takes about three minutes; run it on an otherwise idle machine.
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

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')."
echo "Medians of interleaved repetitions (the last column); ratios are of the two figures."
echo
echo "| measure | figure | baseline | ratio | bar | result | runs |"
echo "|---|---|---|---|---|---|---|"
"$build/bench_logic" 2>>"$details"
[ -x "$build/bench_window" ] && "$build/bench_window" 2>>"$details"
# A long session, 2,000 games, with the score list shown every 25 games and without it.
if [ -x "$build/bench_soak" ]; then
    "$build/bench_soak" --games 2000 --from 200 --list-every 25 --samples \
        --what "Soak, 2,000 games, score list every 25 games: resident memory gained" 2>>"$details"
    "$build/bench_soak" --games 2000 --from 200 --list-every 0 --samples \
        --what "Soak, 2,000 games, no score list: resident memory gained" 2>>"$details"
fi

if [ -x "$build/viselitsa" ] && [ -x "$build/bench_startup" ] && [ -x "$build/bench_baseline" ]; then
    work=$(mktemp -d)
    cleanup() {
        xvfb_stop
        rm -rf "$work"
    }
    trap cleanup EXIT
    cp -r data/. "$work/" 2>/dev/null || true
    xvfb_start "$work" 1280x1024x24 "$details"
    # The player's path too: the launcher (its game folder in $work/data, filled at the
    # unmeasured first round) exec'ing the game. Each pays the toolkit's start-up only once.
    programs=("baseline=$build/bench_baseline" "viselitsa=$build/viselitsa")
    bars=(--startup-bar viselitsa=1.0)
    if [ -x "$build/viselitsa-launcher" ]; then
        programs+=("launcher=$build/viselitsa-launcher")
        bars+=(--startup-bar launcher=1.05)
    fi
    DISPLAY=$xvfb_display XDG_DATA_HOME=$work/data "$build/bench_startup" --runs 15 --idle 2 \
        --bar 1.15 "${bars[@]}" --dir "$work" "${programs[@]}" 2>>"$details"
fi
