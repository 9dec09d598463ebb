#!/usr/bin/env bash
# Builds and runs the benchmarks: whole frames against a frame-sized memcpy, the computer's turn
# unpaced and with the real 60 Hz pacer, the move search, start-up's picture loads; then the real
# game on a desktop without a GPU (bench/desktop.sh). Arguments go to the benchmark program;
# DESKTOP=0 leaves the desktop out.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/ensure-packages.sh $(cat scripts/play-packages.txt scripts/bench-packages.txt)
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
build/bench/bench "$@"
if [ "${DESKTOP:-1}" != 0 ]; then
    bash scripts/ensure-packages.sh $(cat scripts/desktop-packages.txt)
    bash bench/desktop.sh build/bench/varnholt70 build/bench/game
fi
