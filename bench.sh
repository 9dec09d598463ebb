#!/usr/bin/env bash
# Builds and runs the benchmarks: one frame against a frame-sized memcpy, one computer's turn
# against its own 60 Hz pace, and start-up's picture loads.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/ensure-packages.sh $(cat scripts/build-packages.txt)
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
build/bench/bench "$@"
