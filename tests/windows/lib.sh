# Shared helpers of the Windows end-to-end runs: each gets a fresh Wine prefix and a private home
# (Wine links the user's Desktop to $HOME), starts Windows programs in the X server of DISPLAY and
# looks at their windows with xdotool.
# Usage from a test script:   source lib.sh "$@"   (arguments: see each script)
# shellcheck shell=bash disable=SC2034  # the constants are used by the test scripts

set -euo pipefail
# shellcheck source=../support/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11.sh"

readonly MAIN_TITLE="Quorvane Talsive Grendol Moquet Ossely Vantrice"
readonly APP_TITLE="Quorvane Talsive Grendol Moquet Ossely"
readonly SETTINGS_KEY='HKCU\Software\Kestravon\Quorvane Talsive Grendol Moquet Ossely Vantrice'
readonly UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

W_NAME=$(basename "$0" .sh)
if [ -z "${DISPLAY:-}" ]; then
    echo "FAIL: $W_NAME needs an X server (scripts/test-windows runs it under Xvfb)" >&2
    exit 1
fi

W_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-wine-$W_NAME.XXXXXX")
readonly W_TMP
# Screenshots go to W_SHOTS_DIR/<script name> when set (kept), else with the prefix.
if [ -n "${W_SHOTS_DIR:-}" ]; then SHOTS="$W_SHOTS_DIR/$W_NAME"; else SHOTS="$W_TMP/shots"; fi
readonly SHOTS
mkdir -p "$SHOTS" "$W_TMP/home"
export HOME="$W_TMP/home"
export WINEPREFIX="$W_TMP/prefix"
export WINEDEBUG=-all
# No prompts for Mono or Gecko; no menu entries or file types leak into the Linux desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export WINEQT_FORCE_STDERR_LOGGING=1
unset WINEPATH
# The Wine user's folders, seen from Linux.
W_USER_DIR=""

W_FAILURES=0
fail() {
    echo "FAIL: $*" >&2
    W_FAILURES=$((W_FAILURES + 1))
    shot "failure-$W_FAILURES"
}
note() { echo "--- $*"; }

# shellcheck disable=SC2317  # called by the trap
w_cleanup() {
    local rc=$?
    # Only this run's own prefix: its wineserver must not outlive the X server it talks to.
    wineserver -k 2>/dev/null || true
    if [ "$rc" -ne 0 ] || [ -n "${W_KEEP:-}" ]; then
        echo "prefix, screenshots and logs kept in $W_TMP" >&2
    else
        rm -rf "$W_TMP"
    fi
}
trap w_cleanup EXIT
trap 'exit 130' INT TERM

finish() {
    if [ "$W_FAILURES" -ne 0 ]; then
        echo "$W_NAME: $W_FAILURES check(s) failed" >&2
        exit 1
    fi
    echo "$W_NAME: all checks passed"
    exit 0
}

# Makes the fresh prefix. Wine has no Arial; Liberation Sans has its metrics.
make_prefix() {
    if ! wineboot -i >"$W_TMP/wineboot.log" 2>&1; then
        echo "FAIL: wineboot could not make the prefix $WINEPREFIX:" >&2
        tail -n 20 "$W_TMP/wineboot.log" >&2
        exit 1
    fi
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1
    # The new prefix's own services settle before anything is started in it.
    wineserver -w
    W_USER_DIR="$WINEPREFIX/drive_c/users/$(id -un)"
    [ -d "$W_USER_DIR" ] || { echo "FAIL: no Wine user folder $W_USER_DIR" >&2; exit 1; }
}

# Linux path of a Windows path on drive C:.
unix_path() {
    local p=${1#[Cc]:}
    p=${p//\\//}
    echo "$WINEPREFIX/drive_c$p"
}

# Registers the stand-in application at the Windows path OPENER for .pot and .potx.
register_opener() {
    local ext
    wine reg add 'HKCR\QuorvaneTest.Presentation\shell\open\command' /ve \
        /d "\"$1\" \"%1\"" /f >/dev/null 2>&1
    for ext in .pot .potx; do
        wine reg add "HKCR\\$ext" /ve /d QuorvaneTest.Presentation /f >/dev/null 2>&1
    done
}

# The uninstall entries (Apps & features) whose display name is the product's, one line each.
uninstall_entries() {
    local key
    wine reg query "$UNINSTALL_KEY" 2>/dev/null | tr -d '\r' | grep -i '^HKEY' | while read -r key; do
        [ "$(reg_value "$key" DisplayName)" = "$MAIN_TITLE" ] && echo "$key"
    done
    return 0
}

# reg_value KEY NAME: the data of a string value, or nothing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_SZ *//p"
}

# --- waiting, looking, typing ----------------------------------------------------------------

visible_window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

W_APP_PID=""
# start_program EXE [ARGS...]: starts a Windows program in the background.
start_program() {
    wine "$@" >>"$W_TMP/program.log" 2>&1 &
    W_APP_PID=$!
}
# start_awaiting_window SECONDS TITLE EXE [ARGS...]: starts the program and waits for a window of
# that title. Wine now and then fails to make a process's first top-level window (the program
# logs "CreateWindowEx failed"); only then is the program started once more.
start_awaiting_window() {
    local seconds=$1 title=$2 logged
    shift 2
    logged=$(wc -l <"$W_TMP/program.log" 2>/dev/null || echo 0)
    start_program "$@"
    poll "$seconds" window_shown "$title" && return 0
    tail -n +"$((logged + 1))" "$W_TMP/program.log" | grep -q "CreateWindowEx failed" || return 1
    note "Wine could not make the window (CreateWindowEx failed); starting the program once more"
    stop_program
    start_program "$@"
    poll "$seconds" window_shown "$title"
}
program_running() { [ -n "$W_APP_PID" ] && kill -0 "$W_APP_PID" 2>/dev/null; }
program_ended() { ! program_running; }
stop_program() {
    if program_running; then
        kill "$W_APP_PID" 2>/dev/null || true
        poll 5 program_ended || kill -9 "$W_APP_PID" 2>/dev/null || true
    fi
    [ -z "$W_APP_PID" ] || wait "$W_APP_PID" 2>/dev/null || true
    W_APP_PID=""
}
