#!/usr/bin/env bash
# Builds the program and starts it in the folder this was called from, where
# its output files are written.
set -euo pipefail
here=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target vek-capture
cd "$here"
exec "$root/build/vek-capture"
