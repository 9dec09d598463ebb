#!/usr/bin/env bash
# The real game binary on the SDL2 backend in a real X server, played with xdotool as a person
# would. Every click is a quick one (press and release sent together), and every check looks
# at what that click alone changes.
# Usage: real_window_test.sh GAME_BINARY GAME_DIR SCREEN_TEXT_BINARY
set -euo pipefail
game=$(realpath "$1")
game_dir=$(realpath "$2")
screen_text=$(realpath "$3")
source "$(dirname "$0")/../../scripts/desktop.sh"
# A sanitizer build of the game keeps to the suppressions of every sanitizer run (other builds
# ignore the variable); the ones used are not listed, so the game's own lines stay as they are.
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "$0")/../leak_suppressions.txt"):print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
desktop_begin
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/last.png" ] && cp "$work/last.png" "${SCREENSHOT_OUT:-/dev/null}" 2>/dev/null
    exit 1
}

# 1. Without any display, or with one that cannot be opened, the game says which on one line
# and ends with status 1.
no_display() {
    local status=0
    (cd "$game_dir" && timeout 20 "$@" "$game") >/dev/null 2>"$work/no_display.err" || status=$?
    [ "$status" -eq 1 ] || fail "$*: status $status, expected 1"
    [ "$(wc -l <"$work/no_display.err")" -eq 1 ] || fail "$*: expected one line, got: $(cat "$work/no_display.err")"
    echo "$*: $(cat "$work/no_display.err")"
}
no_display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
grep -q "DISPLAY is not set" "$work/no_display.err" || fail "no display: the cause is not named"
# A display number that no server listens on: the lock file and socket are both missing.
unused=4000
while [ -e "/tmp/.X$unused-lock" ] || [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
no_display env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$unused"
grep -q "cannot open the display ':$unused'" "$work/no_display.err" || fail "the display is not named"

# 2. A real X server with a window manager, as on a desktop.
start_desktop || fail "no desktop"

start_game() {
    (cd "$game_dir" && exec env -u SDL_VIDEODRIVER "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null 2>&1 &
    local search_pid=$!
    for _ in $(seq 150); do kill -0 "$search_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$work/game.log")"
    sleep 1
}
# Waits up to $2 seconds for the game to end; sets status, or fails.
await_end() {
    local tenths=$(($2 * 10))
    for _ in $(seq "$tenths"); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$1: the game still runs after $2 s"
    status=0
    wait "$game_pid" || status=$?
}

shot() { xwd -root -silent | convert xwd:- "png:$work/$1.png"; cp "$work/$1.png" "$work/last.png"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
differing() {
    compare -metric AE -crop "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true
}
# Text of the last screenshot: COUNT characters from (X, Y).
text_at() { "$screen_text" "$work/last.png" "$1" "$2" "$3"; }
# A quick click: the pointer is there first, then press and release go out together.
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click "$3"; sleep 0.5; }
source "$(dirname "$0")/../../scripts/proc_cpu.sh"

start_game
shot start
# The board is drawn: its area is not black.
mean=$(convert "$work/start.png" -crop 1024x674+0+0 -format '%[fx:mean]' info:)
awk "BEGIN { exit !($mean > 0.05) }" || fail "the board is not drawn (mean $mean)"
[ "$(text_at 435 680 11)" = "Varnholt 70" ] || fail "title not read: '$(text_at 435 680 11)'"

click 30 700 1      # the first box of the left strip: lit
shot box_lit
[ "$(differing start box_lit 54x50+2+677)" -gt 100 ] || fail "a quick click did not light the box"
click 30 700 1      # and dark again
shot box_dark
[ "$(differing start box_dark 54x50+2+677)" -eq 0 ] || fail "a second quick click did not put the box out"

shot before_hex
click 560 300 1     # hex (10, 5): the selection frame moves there
shot hex
[ "$(differing before_hex hex 100x90+510+250)" -gt 200 ] || fail "the selection frame did not move"

banner() { shot "$1"; text_at 435 698 18 | sed 's/^ *//; s/ *$//'; }
click 244 751 1     # Next
[ "$(banner movement)" = "MOVEMENT" ] || fail "Next: banner reads '$(text_at 435 698 18)', not MOVEMENT"
click 244 751 1
[ "$(banner rally)" = "RALLY" ] || fail "Next: banner reads '$(text_at 435 698 18)', not RALLY"
click 244 751 1
[ "$(banner fire)" = "FIRE PHASE" ] || fail "Next: banner reads '$(text_at 435 698 18)', not the Fire phase"
click 244 751 1
[ "$(banner fight)" = "Fight" ] || fail "Next: banner reads '$(text_at 435 698 18)', not the Fight phase"
click 190 751 1     # Fight: the button is lit
shot fought
[ "$(differing fight fought 50x30+165+736)" -gt 100 ] || fail "Fight did not light its button"
click 298 751 1     # End: the computer plays its turn; the report then counts the turn
turn=""
for _ in $(seq 120); do
    shot after_turn
    turn=$(text_at 435 728 17)
    [ "$turn" = "Turn          = 1" ] && break
    sleep 0.5
done
[ "$turn" = "Turn          = 1" ] || fail "End: the report reads '$turn', not turn 1"
cp "$work/after_turn.png" "${SCREENSHOT_OUT:-/dev/null}" 2>/dev/null || true

# 3. A button held on a box: the wait for its release sleeps, and SIGTERM ends it and the game.
xdotool mousemove 30 700
sleep 0.2
xdotool mousedown 1
sleep 0.5
hz=$(getconf CLK_TCK)
before=$(cpu_ticks "$game_pid")
sleep 2
held_ticks=$(($(cpu_ticks "$game_pid") - before))
kill -TERM "$game_pid"
await_end "SIGTERM while held" 2
xdotool mouseup 1
[ "$status" -eq 0 ] || fail "SIGTERM while held: status $status, expected 0"
# Under 5 % of a core: a spinning wait takes all of one.
[ "$held_ticks" -le $((hz / 10)) ] || fail "held: $held_ticks CPU ticks in 2 s"
echo "held: $held_ticks of $((2 * hz)) CPU ticks in 2 s; SIGTERM ended the game with status 0"

# 4. The window destroyed from outside while a button is held: the game ends with status 0.
start_game
xdotool mousemove 244 751
sleep 0.2
xdotool mousedown 1
sleep 0.5
xdotool windowclose "$(xdotool search --onlyvisible --pid "$game_pid" | head -1)"
await_end "window destroyed" 2
xdotool mouseup 1
[ "$status" -eq 0 ] || fail "window destroyed: status $status, expected 0: $(cat "$work/game.log")"
echo "window destroyed from outside: status 0"

# 5. Escape ends the game with status 0.
start_game
xdotool key Escape
await_end "Escape" 30
[ "$status" -eq 0 ] || fail "Escape: status $status, expected 0"
echo "real window: every quick click acted, Escape ended the game with status 0"

# 6. Busy and quit: a click during the Rally sweep is dropped (Rally runs once, its button stays
# lit), and SIGTERM, SIGINT and Alt+F4 end the computer's turn within 0.5 s with status 0.
next_phases() { for _ in $(seq "$1"); do click 244 751 1; done; }
# Waits for the game to end; sets status and ms, the milliseconds since $t0.
end_ms() {
    (sleep 5; kill -KILL "$game_pid" 2>/dev/null) &
    local guard=$!
    status=0
    wait "$game_pid" || status=$?
    local t1
    t1=$(date +%s%N)
    kill "$guard" 2>/dev/null || true
    ms=$(((t1 - t0) / 1000000))
}
start_game
next_phases 2          # Movement, Rally
shot rally_before
click 82 751 1         # Rally: its sweep shows 170 frames
click 244 751 1        # Next, while the sweep runs
sleep 6                # past the end of a second sweep, were there one
[ "$(banner rally_after)" = "RALLY" ] || fail "Next during the Rally sweep acted: banner reads '$(text_at 435 698 18)'"
[ "$(differing rally_before rally_after 50x30+57+736)" -gt 100 ] || fail "Rally ran again after a click during its sweep"
echo "a click during the Rally sweep was dropped: Rally ran once"
next_phases 2          # Fire, Fight
quit_in_turn() {
    click 298 751 1    # End: the computer's turn takes seconds
    sleep 0.5
    shot in_turn
    [ "$(text_at 435 728 17)" != "Turn          = 1" ] || fail "$1: the computer's turn was over already"
    t0=$(date +%s%N)
    "${@:2}"
    end_ms
    [ "$status" -eq 0 ] || fail "$1 in the computer's turn: status $status, expected 0"
    [ "$ms" -le 500 ] || fail "$1 in the computer's turn: the game ended after $ms ms"
    echo "$1 in the computer's turn: status 0 after $ms ms"
}
quit_in_turn SIGTERM kill -TERM "$game_pid"
start_game
next_phases 4
quit_in_turn SIGINT kill -INT "$game_pid"
start_game
next_phases 4
quit_in_turn Alt+F4 xdotool key alt+F4
