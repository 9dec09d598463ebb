#!/usr/bin/env bash
# Builds the game and starts it full screen. Escape ends it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/ensure-packages.sh $(cat scripts/play-packages.txt)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
# The game finds files/ and fx/ in its working directory.
cd build/release/game
exec ../varnholt70
