#!/usr/bin/env bash
# The real game on a desktop without a GPU: Xvfb with openbox, at 1024 x 768 and 1920 x 1080.
# Frames are counted where they reach the X server, not where the game loops: the counter in
# bench/x_put_counter.c, built here with the C compiler and loaded with LD_PRELOAD, logs every
# image the game puts into its window and what its forked children cost. For each size:
#   first frame       from the game's start to its first frame at the X server
#   idle              the first screen, untouched, over 10 s: CPU (utime + stime, % of one
#                     core) and frames a second
#   computer's turn   Next up to the Fight phase, then End: CPU and frames a second over the
#                     first 3.5 s; then the whole turn, up to its last frame: its frames, its
#                     length, and the share of the gaps between its frames that fall within
#                     4 ms of a whole number of 60 Hz periods
#   resident          VmRSS and threads once the computer's turn is over
#   renderer probe    the forked child that makes SDL's accelerated renderer: its time from
#                     the fork to its end, peak resident size (VmHWM), threads and CPU
# Every figure is given as the range over the runs. Run by bench.sh, never by CI: the figures
# depend on the machine and on what else runs on it.
#
#     bench/desktop.sh GAME_BINARY GAME_DIR
#
# DESKTOP_SIZES (default "1024x768 1920x1080") chooses the screens, DESKTOP_RUNS (default 3)
# the runs at each. Each run's figures come first, with the game's own counts of its flips
# (VARNHOLT_PRESENT_STATS); then the ranges.
set -euo pipefail
here=$(dirname "$0")
game=$(realpath "${1:?usage: desktop.sh GAME_BINARY GAME_DIR}")
game_dir=$(realpath "${2:?usage: desktop.sh GAME_BINARY GAME_DIR}")
sizes=${DESKTOP_SIZES:-"1024x768 1920x1080"}
runs=${DESKTOP_RUNS:-3}
idle_seconds=10
turn_seconds=3.5
source "$here/../scripts/desktop.sh"
source "$here/../scripts/proc_cpu.sh"
desktop_begin
ticks=$(getconf CLK_TCK)
counter="$work/x_put_counter.so"
"${CC:-cc}" -std=c11 -O2 -Wall -Wextra -shared -fPIC -o "$counter" "$here/x_put_counter.c" -ldl

now_ns() { date +%s%N; }
status_field() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
# Frames of the game (PID) at the X server between two moments (ns), a second.
frame_rate() {
    awk -v pid="$2" -v from="$3" -v to="$4" '$1 == "frame" && $2 == pid && $3 > from && $3 <= to {
        n++ } END { printf "%.1f", n / ((to - from) / 1e9) }' "$1"
}
# The time (ns) of the game's last frame at the X server, 0 for none.
last_frame() { awk -v pid="$2" 'BEGIN { t = 0 } $1 == "frame" && $2 == pid { t = $3 } END { print t }' "$1"; }

# One run at one size: prints its figures as "name value" lines.
measure() {
    local size=$1 width=${1%x*} height=${1#*x}
    start_desktop "$size" || exit 1
    local log="$work/x_puts.log"
    rm -f "$log"

    local start
    start=$(now_ns)
    (cd "$game_dir" && X_PUT_LOG="$log" LD_PRELOAD="$counter" VARNHOLT_PRESENT_STATS=1 \
        exec "$game") >"$work/game.out" 2>"$work/game.err" &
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
    # A hex; Next from the status phase through movement, rally and fire to the Fight phase,
    # where End is open; End: the computer plays about 300 frames.
    click 560 300
    for _ in 1 2 3 4; do click 244 750; done
    local turn_click turn_from turn_to turn_cpu_before turn_cpu_after
    turn_click=$(now_ns)
    click 298 750
    turn_from=$(now_ns)
    turn_cpu_before=$(cpu_ticks "$game_pid")
    sleep "$turn_seconds"
    turn_cpu_after=$(cpu_ticks "$game_pid")
    turn_to=$(now_ns)
    # The turn is over when no frame has come for 1.5 s.
    local turn_last
    for _ in $(seq 300); do
        turn_last=$(last_frame "$log" "$game_pid")
        [ $(($(now_ns) - turn_last)) -gt 1500000000 ] && break
        sleep 0.2
    done
    local rss threads
    rss=$(status_field "$game_pid" VmRSS)
    threads=$(status_field "$game_pid" Threads)

    xdotool key Escape
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    stop_desktop

    awk -v s="$start" -v pid="$game_pid" '$1 == "frame" && $2 == pid {
        printf "first_frame_ms %d\n", ($3 - s) / 1e6; exit }' "$log"
    awk -v c=$((cpu_after - cpu_before)) -v t="$ticks" -v a="$idle_from" -v b="$idle_to" \
        'BEGIN { printf "idle_cpu %.1f\n", 100 * c / t / ((b - a) / 1e9) }'
    echo "idle_frames $(frame_rate "$log" "$game_pid" "$idle_from" "$idle_to")"
    awk -v c=$((turn_cpu_after - turn_cpu_before)) -v t="$ticks" -v a="$turn_from" -v b="$turn_to" \
        'BEGIN { printf "turn_cpu %.1f\n", 100 * c / t / ((b - a) / 1e9) }'
    echo "turn_frames $(frame_rate "$log" "$game_pid" "$turn_from" "$turn_to")"
    # The gaps between the turn's frames, against the 60 Hz beat.
    awk -v pid="$game_pid" -v from="$turn_click" '$1 == "frame" && $2 == pid && $3 > from {
        t = $3 / 1e6
        if (n > 0) {
            gap = t - previous; periods = int(gap / (1000 / 60) + 0.5)
            if (periods >= 1 && (gap - periods * 1000 / 60) ^ 2 <= 16) on_beat++
        } else first = t
        previous = t; n++
    } END {
        printf "turn_all_frames %d\nturn_length_s %.1f\n", n, (previous - first) / 1000
        printf "turn_on_beat %.1f\n", (n > 1 ? 100 * on_beat / (n - 1) : 0)
    }' "$log"
    awk -v pid="$game_pid" -v from="$turn_click" '$2 == pid { n[$1]++ }
    $1 == "frame" && $2 == pid && $3 > from { turn++ } END {
        printf "frames_in_all %d\nputs_in_all %d\n", n["frame"], n["put"]
        # Figures that would measure nothing.
        if (n["put"] > 0 && n["frame"] == 0)
            print "desktop.sh: images put but no XSync after them: no frame counted" > "/dev/stderr"
        if (turn < 30)
            print "desktop.sh: only " turn + 0 " frames after End: did the computer play?" > "/dev/stderr"
    }' "$log"
    echo "resident_mb $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')"
    echo "threads $threads"
    # The probe: of the game's own children, the one with the largest peak.
    awk -v pid="$game_pid" '$1 == "child" && $3 == pid && $5 > peak {
        peak = $5; line = sprintf("probe_ms %s\nprobe_peak_mb %.1f\nprobe_threads %s\nprobe_cpu_ms %s",
            $4, $5 / 1024, $6, $7) } END { if (line != "") print line }' "$log"
    # Older builds also print their flips in 100 ms bins: left out.
    grep -v -e '^$' -e '^present stats:' "$work/game.err" | sed 's/^/game: /' || true
}

# The range of each figure over the runs, in the order first seen.
summarise() {
    awk '$1 == "game:" { next }
    {
        if (!($1 in low)) { order[++n] = $1; low[$1] = $2; high[$1] = $2 }
        if ($2 + 0 < low[$1] + 0) low[$1] = $2
        if ($2 + 0 > high[$1] + 0) high[$1] = $2
    } END {
        split("first_frame_ms idle_cpu idle_frames turn_cpu turn_frames turn_all_frames " \
              "turn_length_s turn_on_beat resident_mb threads probe_ms probe_peak_mb " \
              "probe_threads probe_cpu_ms frames_in_all puts_in_all", keys)
        names["first_frame_ms"] = "first frame (ms after start)"
        names["idle_cpu"] = "idle CPU (% of a core)"
        names["idle_frames"] = "idle frames at the X server a second"
        names["turn_cpu"] = "computer turn CPU (% of a core)"
        names["turn_frames"] = "computer turn frames at the X server a second"
        names["turn_all_frames"] = "computer turn frames in all"
        names["turn_length_s"] = "computer turn length (s, first to last frame)"
        names["turn_on_beat"] = "turn frame gaps on the 60 Hz beat (%)"
        names["resident_mb"] = "resident after the turn (MB)"
        names["threads"] = "threads after the turn"
        names["probe_ms"] = "renderer probe time (ms)"
        names["probe_peak_mb"] = "renderer probe peak resident (MB)"
        names["probe_threads"] = "renderer probe threads"
        names["probe_cpu_ms"] = "renderer probe CPU (ms)"
        names["frames_in_all"] = "frames at the X server in all"
        names["puts_in_all"] = "images put into the window in all"
        for (i = 1; i in keys; ++i) {
            k = keys[i]
            if (!(k in low)) value = "n/a"
            else if (low[k] == high[k]) value = low[k]
            else value = low[k] " - " high[k]
            printf "  %-48s %s\n", names[k], value
        }
    }' "$1"
}

for size in $sizes; do
    : >"$work/runs"
    echo "desktop $size"
    for run in $(seq "$runs"); do
        measure "$size" >"$work/run"
        sed "s/^/  run $run: /" "$work/run"
        cat "$work/run" >>"$work/runs"
    done
    echo "desktop $size, the range over $runs runs"
    summarise "$work/runs"
done
