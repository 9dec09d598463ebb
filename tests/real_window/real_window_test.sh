#!/usr/bin/env bash
# The real game binary on the SDL2 backend in a real X server, played with xdotool as a person
# would. Usage: real_window_test.sh GAME_BINARY GAME_DIR
set -euo pipefail
game=$(realpath "$1")
game_dir=$(realpath "$2")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. Without any display the game says so on one line and ends with status 1.
status=0
(cd "$game_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game") \
    >/dev/null 2>"$work/no_display.err" || status=$?
[ "$status" -eq 1 ] || fail "no display: status $status, expected 1"
[ "$(wc -l <"$work/no_display.err")" -eq 1 ] || fail "no display: expected one line, got: $(cat "$work/no_display.err")"
echo "no display: $(cat "$work/no_display.err")"

# 2. A real X server with a window manager, as on a desktop.
display_number=$((90 + RANDOM % 800))
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display_number"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

(cd "$game_dir" && exec env -u SDL_VIDEODRIVER "$game") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null 2>&1 &
search_pid=$!
for _ in $(seq 150); do kill -0 "$search_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
sleep 1

shot() { xwd -root -silent | convert xwd:- "png:$work/$1.png"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
differing() {
    compare -metric AE -crop "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true
}
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click "$3"; sleep 0.5; }

shot start
# The board is drawn: its area is not black.
mean=$(convert "$work/start.png" -crop 1024x674+0+0 -format '%[fx:mean]' info:)
awk "BEGIN { exit !($mean > 0.05) }" || fail "the board is not drawn (mean $mean)"

click 560 300 1     # left-click hex (10, 5): the selection frame moves there
click 4 700 1       # toggle the first box of the left strip
click 244 751 1     # Next: Movement phase
shot moved
[ "$(differing start moved 100x90+510+250)" -gt 200 ] || fail "the selection frame did not move"
[ "$(differing start moved 150x88+436+680)" -gt 100 ] || fail "the phase banner did not change"

click 244 751 1     # Next: Rally
click 244 751 1     # Next: Fire
click 244 751 1     # Next: Fight
click 190 751 1     # Fight
click 298 751 1     # End: the computer plays its turn
sleep 10
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during play: $(cat "$work/game.log")"
shot after_turn
cp "$work/after_turn.png" "${SCREENSHOT_OUT:-/dev/null}" 2>/dev/null || true

xdotool key Escape
status=0
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "Escape: status $status, expected 0"
echo "real window: played a turn, Escape ended the game with status 0"
