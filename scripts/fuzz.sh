#!/usr/bin/env bash
# The randomized operator at any length: scripts/fuzz.sh ACTIONS SEED [BUILD_DIR]
# Builds vek-fuzz (core only, in build-core unless told) and runs it; a fault is
# printed as a short vek-replay script that plays to it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: scripts/fuzz.sh ACTIONS SEED [BUILD_DIR]" >&2
    exit 2
fi
build=${3:-build-core}
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_BUILD_GUI=OFF >/dev/null
fi
cmake --build "$build" --target vek-fuzz -j "$(nproc)" >/dev/null
exec "$build/vek-fuzz" "$1" "$2"
