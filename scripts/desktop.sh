# Sourced: a desktop for the real game, as a person has one: an X server (Xvfb, which picks a
# free display itself) with a window manager (openbox).
#   desktop_begin          makes $work, a scratch folder, and kills what $pids holds at exit
#   start_desktop [SIZE]   starts both at SIZE (WIDTHxHEIGHT, default 1024x768) and exports
#                          DISPLAY; returns 1 with a message when the server does not answer
#   stop_desktop           ends both
desktop_begin() {
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
}

start_desktop() {
    local size=${1:-1024x768}
    rm -f "$work/display_number"
    exec 3>"$work/display_number"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    desktop_server=$!
    pids+=("$desktop_server")
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display_number" ] && break; sleep 0.1; done
    if [ ! -s "$work/display_number" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -1 "$work/display_number")"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    if ! xdpyinfo >/dev/null 2>&1; then
        echo "Xvfb did not answer on $DISPLAY" >&2
        return 1
    fi
    openbox >"$work/openbox.log" 2>&1 &
    desktop_manager=$!
    pids+=("$desktop_manager")
    sleep 1
}

stop_desktop() {
    kill "$desktop_manager" "$desktop_server" 2>/dev/null || true
    wait "$desktop_manager" "$desktop_server" 2>/dev/null || true
}
