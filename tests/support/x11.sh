# Waiting for and looking at windows on an X server, shared by the end-to-end scripts of both
# systems. Screenshots go to "$SHOTS".
# shellcheck shell=bash

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or the time is up.
poll() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

shot() { import -window root "$SHOTS/$1.png" 2>/dev/null || true; }

# Visible top-level windows whose name is exactly TITLE.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
first_window() {
    local ids
    ids=$(windows_named "$1")
    echo "${ids%%$'\n'*}"
}
window_shown() { [ -n "$(windows_named "$1")" ]; }
window_gone() { [ -z "$(windows_named "$1")" ]; }

# Keys go to the focused window; without a window manager the test gives the focus itself.
press_in_window() {
    local id=$1
    shift
    xdotool mousemove --window "$id" 10 10 2>/dev/null || true
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --delay 50 "$@"
}
