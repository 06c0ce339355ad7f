#!/usr/bin/env bash
# The benchmark of what a clerk feels: builds vek-bench (optimised, with the Qt
# front-end) and prints its one table. Options go to vek-bench:
#
#   scripts/bench.sh [--opens N] [--actions N] [--notices N] [--settle MS]
#
# Offscreen unless QT_QPA_PLATFORM says otherwise. Timings never fail it; it
# fails only when the program does not build or a step does not do what it is
# timed for.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! log=$(cmake --build build --target vek-bench 2>&1); then
    echo "$log" >&2
    exit 1
fi
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec build/tools/bench/vek-bench "$@"
