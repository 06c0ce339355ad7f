#!/usr/bin/env bash
# Builds everything and runs every test: the core alone without Qt (proving it
# needs none), the full build with the Qt front-end and its GUI tests, and the
# core again with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_BUILD_GUI=OFF >/dev/null
cmake --build build-core -j "$jobs"
ctest --test-dir build-core --output-on-failure -j "$jobs"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
# The benchmark with small counts, so that it keeps working; its timings fail nothing.
build-core/tools/bench/vek-bench-core --notices 200
scripts/bench.sh --opens 3 --actions 20 --notices 200 --settle 20
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_BUILD_GUI=OFF \
    -DVEK_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
