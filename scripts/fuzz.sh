#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, default 60; the targets run side by side) from a copy of its seed corpus in
# tests/fuzz/corpus/, so the repository is never modified. Exits non-zero if any target finds a
# crash, a leak, undefined behaviour, a hang or a broken property; the input is kept in
# build-fuzz/run/<target>/ and belongs in tests/fuzz/regressions/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
targets=(word_lines score_lines)

cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
    run=build-fuzz/run/$t
    rm -rf "$run"
    mkdir -p "$run/corpus"
    cp tests/fuzz/corpus/"$t"/* "$run/corpus/"
    # -timeout: one input taking this long is reported as a hang.
    build-fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$run/" "$run/corpus" >"$run.log" 2>&1 &
    pids+=($!)
done

status=0
summary=()
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        status=1
        echo "fuzz $t: FAILED; the input is in build-fuzz/run/$t/:" >&2
        find build-fuzz/run/"$t" -mindepth 1 -maxdepth 1 ! -name corpus >&2 || true
        tail -n 40 build-fuzz/run/"$t".log >&2
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/run/"$t".log)
    cov=$(grep -o 'cov: [0-9]*' build-fuzz/run/"$t".log | tail -n 1 | cut -d' ' -f2)
    summary+=("fuzz $t: ${runs:-?} executions in ${seconds} s, coverage ${cov:-?} edges, no failure")
done
printf '%s\n' "${summary[@]}" | tee build-fuzz/summary.txt
exit $status
