#!/usr/bin/env bash
# The real game on a desktop without a GPU: Xvfb with openbox, at 1024 x 768 and 1920 x 1080.
# For each size prints the game process's idle CPU over 10 s (player's phase), its resident
# memory and threads, presents a second idle and during the computer's turn, and the time from
# start to the first presented frame. Run by bench.sh, never by CI: the figures depend on the
# machine and on what else runs on it.
#
#     bench/desktop.sh GAME_BINARY GAME_DIR
#
# The game reports its presents on standard error at exit when VARNHOLT_PRESENT_STATS is set.
# DESKTOP_SIZES (default "1024x768 1920x1080") chooses the screens.
set -euo pipefail
game=$(realpath "${1:?usage: desktop.sh GAME_BINARY GAME_DIR}")
game_dir=$(realpath "${2:?usage: desktop.sh GAME_BINARY GAME_DIR}")
sizes=${DESKTOP_SIZES:-"1024x768 1920x1080"}
idle_seconds=10
source "$(dirname "$0")/../scripts/desktop.sh"
source "$(dirname "$0")/../scripts/proc_cpu.sh"
desktop_begin
ticks=$(getconf CLK_TCK)

now_ns() { date +%s%N; }
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

# Mean presents a second between two moments (ns), from the stats line's 100 ms bins.
presents_rate() {
    awk -v from="$2" -v to="$3" '/^present stats:/ {
        first = $4; bin = $6 * 1000000; sum = 0
        a = (from - first) / bin; b = (to - first) / bin
        for (i = int(a) + 1; i < int(b); ++i) sum += $(8 + i)
        if (int(b) - int(a) - 1 > 0) printf "%.2f", sum / ((int(b) - int(a) - 1) * bin / 1e9)
        else printf "n/a"
    }' "$1"
}

measure() {
    local size=$1 width=${1%x*} height=${1#*x}
    start_desktop "$size" || exit 1

    local start
    start=$(now_ns)
    (cd "$game_dir" && VARNHOLT_PRESENT_STATS=1 exec "$game") >"$work/game.out" 2>"$work/game.err" &
    local game_pid=$!
    pids+=("$game_pid")
    timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null 2>&1 || true
    sleep 3
    kill -0 "$game_pid" 2>/dev/null || { echo "desktop.sh: the game ended: $(cat "$work/game.err")" >&2; exit 1; }

    # Idle: the player's phase, nobody touching anything.
    local idle_from idle_to cpu_before cpu_after
    idle_from=$(now_ns)
    cpu_before=$(cpu_ticks "$game_pid")
    sleep "$idle_seconds"
    cpu_after=$(cpu_ticks "$game_pid")
    idle_to=$(now_ns)
    local rss threads
    rss=$(status_field "$game_pid" VmRSS)
    threads=$(status_field "$game_pid" Threads)

    # The letterboxed game pixel (x, y) on this screen.
    click() {
        local sx sy
        read -r sx sy < <(awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
            s = w / 1024 < h / 768 ? w / 1024 : h / 768
            printf "%d %d\n", (w - 1024 * s) / 2 + (x + 0.5) * s, (h - 768 * s) / 2 + (y + 0.5) * s }')
        xdotool mousemove "$sx" "$sy"
        sleep 0.2
        # Held a tenth of a second, as a hand would.
        xdotool mousedown 1
        sleep 0.1
        xdotool mouseup 1
        sleep 0.3
    }
    # A hex, Next through the four phases, then End: the computer plays about 300 frames.
    click 560 300
    for _ in 1 2 3 4; do click 244 750; done
    local turn_from turn_to turn_cpu_before turn_cpu_after
    xwd -root -silent | convert xwd:- "png:$work/before_turn.png"
    click 298 750
    turn_from=$(now_ns)
    turn_cpu_before=$(cpu_ticks "$game_pid")
    sleep 3.5
    turn_cpu_after=$(cpu_ticks "$game_pid")
    turn_to=$(now_ns)
    sleep 4
    xwd -root -silent | convert xwd:- "png:$work/after_turn.png"
    local turn_pixels
    turn_pixels=$(compare -metric AE "$work/before_turn.png" "$work/after_turn.png" null: 2>&1 |
        cut -d' ' -f1 || true)
    xdotool key Escape
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    stop_desktop

    local first_ms idle_rate turn_rate
    first_ms=$(awk -v s="$start" '/^present stats:/ { printf "%d", ($4 - s) / 1e6 }' "$work/game.err")
    idle_rate=$(presents_rate "$work/game.err" "$idle_from" "$idle_to")
    turn_rate=$(presents_rate "$work/game.err" "$turn_from" "$turn_to")
    echo "desktop $size"
    awk -v c=$((cpu_after - cpu_before)) -v t="$ticks" -v s="$idle_seconds" \
        'BEGIN { printf "  idle CPU            %.1f %% of a core\n", 100 * c / t / s }'
    awk -v c=$((turn_cpu_after - turn_cpu_before)) -v t="$ticks" -v a="$turn_from" -v b="$turn_to" \
        'BEGIN { printf "  computer turn CPU   %.1f %% of a core\n", 100 * c / t / ((b - a) / 1e9) }'
    echo "  resident            $((rss / 1024)) MB ($rss kB), $threads threads"
    echo "  presents a second   ${idle_rate:-n/a} idle, ${turn_rate:-n/a} during the computer's turn"
    echo "  first frame         ${first_ms:-n/a} ms after start"
    echo "  (the computer's turn changed ${turn_pixels:-no} pixels of the screen)"
    grep -v '^present stats:' "$work/game.err" | sed 's/^/  game: /' || true
}

for size in $sizes; do
    measure "$size"
done
