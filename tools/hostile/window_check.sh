#!/usr/bin/env bash
# The real game in Xvfb with openbox, each kind of hostile file in place: the time until its
# window shows, and whether Escape then ends it with status 0. Not run by CI.
#   window_check.sh BUILD_DIR [KIND...]    BUILD_DIR holds varnholt70 and game/
set -euo pipefail
build=$(realpath "${1:?usage: window_check.sh BUILD_DIR [KIND...]}")
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/prepare.sh"
source "$here/../../scripts/desktop.sh"
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=("${hostile_kinds[@]}")
limit=${WINDOW_LIMIT_S:-20}
desktop_begin
python3 "$here/make_hostile_files.py" "$work/hostile"

start_desktop || exit 1

for kind in "${kinds[@]}"; do
    game="$work/game-$kind"
    prepare_game "$kind" "$build/game" "$work/hostile" "$game"
    started=$(date +%s.%N)
    (cd "$game" && exec env -u SDL_VIDEODRIVER "$build/varnholt70") >"$work/$kind.log" 2>&1 &
    game_pid=$!
    shown=no
    timeout "$limit" xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null 2>&1 && shown=yes
    window_s=$(echo "$(date +%s.%N) - $started" | bc)
    result="no window within ${limit} s"
    if [ $shown = yes ]; then
        sleep 0.5
        xdotool key Escape
        result="Escape: still running"
        for _ in $(seq "${ESCAPE_WAIT_TENTHS:-50}"); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    fi
    if kill -0 "$game_pid" 2>/dev/null; then
        # SDL turns SIGTERM into a quit event, which a game stuck in open() never reads.
        kill -KILL "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        result="$result (killed)"
    else
        status=0
        wait "$game_pid" || status=$?
        result="Escape: status $status, ended $(echo "$(date +%s.%N) - $started" | bc | cut -c1-5) s after start"
    fi
    printf '%-16s window %-3s after %5.2f s  %s\n' "$kind" "$shown" "$window_s" "$result"
    rm -rf "$game"
done
