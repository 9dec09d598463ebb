#!/usr/bin/env bash
# Start-up plus one frame of `replay` with each kind of hostile file in place of every picture,
# or as the scenario: wall time and peak resident memory (GNU time). Not run by CI: some kinds
# take minutes on a loader that is not bounded.
#   measure.sh BUILD_DIR [KIND...]      BUILD_DIR holds replay and game/{files,fx}
# Kinds: sound text_2g checker checker_screen bomb gama_flood unknown_flood fifo_picture
# fifo_scenario zero_scenario
set -euo pipefail
build=$(realpath "${1:?usage: measure.sh BUILD_DIR [KIND...]}")
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/prepare.sh"
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=("${hostile_kinds[@]}")
limit=${MEASURE_LIMIT_S:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_hostile_files.py" "$work/hostile"
printf '2 move 500 300\n' >"$work/script.txt"

for kind in "${kinds[@]}"; do
    game="$work/game-$kind"
    prepare_game "$kind" "$build/game" "$work/hostile" "$game"
    status=0
    /usr/bin/time -v -o "$work/$kind.time" timeout "$limit" "$build/replay" "$game" "$work/script.txt" \
        >/dev/null 2>"$work/$kind.err" || status=$?
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/$kind.time")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/$kind.time")
    note=""
    [ "$status" -eq 124 ] && note="killed after ${limit} s"
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && note="status $status"
    printf '%-16s %10s %8d MB  %s  stderr lines %d\n' "$kind" "$wall" $((rss / 1024)) "$note" \
        "$(wc -l <"$work/$kind.err")"
    rm -rf "$game"
done
