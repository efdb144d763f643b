# Shared helpers of the end-to-end tests: they start the real program in a real X window with a
# private home, drive it with xdotool and look at what it leaves on disk.
# Usage from a test script:   source lib.sh "$@"   (arguments: program, source tree)
# shellcheck shell=bash disable=SC2034  # the constants are used by the test scripts

set -euo pipefail
# shellcheck source=../support/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x11.sh"

E2E_PROGRAM=${1:?usage: $0 PROGRAM SOURCE_DIR}
E2E_SOURCE=${2:?usage: $0 PROGRAM SOURCE_DIR}
E2E_NAME=$(basename "$0" .sh)

readonly MAIN_TITLE="Quorvane Talsive Grendol Moquet Ossely Vantrice"
readonly APP_TITLE="Quorvane Talsive Grendol Moquet Ossely"
readonly ERROR_TITLE="Application Error"
readonly BROWSE_TITLE="Please select folder:"

# Catalogue order: row k of the list is the k-th name. As the program lists them ("display name",
# two or more blanks, "file name"), so the tests follow the catalogue wherever it changes.
mapfile -t CATALOGUE < <("$E2E_PROGRAM" --list | sed -E 's/^.*  +//')
[ "${#CATALOGUE[@]}" -gt 0 ] || { echo "$E2E_PROGRAM --list listed no template" >&2; exit 1; }
readonly CATALOGUE

# Window layout in client pixels (the window has no frame: there is no window manager).
readonly LIST_ROW1_X=100 LIST_ROW1_Y=67
readonly CREATE_X=284 CREATE_Y=658
readonly HELP_X=284 HELP_Y=21
readonly FIELD_X=200 FIELD_Y=615
readonly BROWSE_X=525 BROWSE_Y=615

# --- an X server that fits the window --------------------------------------------------------

# The window is 680 px tall; a default xvfb-run screen (640x480x8) is too small for it.
display_fits() {
    [ -n "${DISPLAY:-}" ] || return 1
    local info w h d
    info=$(xwininfo -root 2>/dev/null) || return 1
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    d=$(awk '/Depth:/ {print $2}' <<<"$info")
    [ "${w:-0}" -ge 800 ] && [ "${h:-0}" -ge 800 ] && [ "${d:-0}" -ge 24 ]
}
# A script that brings its own screen of another size says so with E2E_ANY_SCREEN=1.
if [ -z "${E2E_ANY_SCREEN:-}" ] && ! display_fits; then
    if [ -n "${E2E_OWN_X:-}" ]; then
        echo "FAIL: no usable X server even under xvfb-run" >&2
        exit 1
    fi
    export E2E_OWN_X=1
    # xvfb-run stops the server it started when the script ends.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
# The X authority stays reachable after HOME changes below.
if [ -z "${XAUTHORITY:-}" ] && [ -f "${HOME:-/nonexistent}/.Xauthority" ]; then
    export XAUTHORITY="$HOME/.Xauthority"
fi

# An X server resets when its last client leaves, and refuses connections meanwhile; one client
# that stays connected keeps it from doing so between two runs of the program.
xprop -root -spy >/dev/null 2>&1 &
E2E_X_KEEPER=$!

# --- private environment ---------------------------------------------------------------------

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-e2e-$E2E_NAME.XXXXXX")
readonly E2E_TMP
readonly SHOTS="$E2E_TMP/shots"
readonly DESK="$E2E_TMP/desktop"
readonly OPENED_LOG="$E2E_TMP/opened.log"
readonly STANDIN_ID="quorvane-e2e-standin.desktop"
mkdir -p "$SHOTS" "$DESK" "$E2E_TMP/home" "$E2E_TMP/config" "$E2E_TMP/data/applications" \
    "$E2E_TMP/cache" "$E2E_TMP/temp" "$E2E_TMP/share" "$E2E_TMP/run"
chmod 700 "$E2E_TMP/run"
readonly SETTINGS_FILE="$E2E_TMP/config/Kestravon/$MAIN_TITLE.ini"

export HOME="$E2E_TMP/home"
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_DATA_HOME="$E2E_TMP/data"
export XDG_CACHE_HOME="$E2E_TMP/cache"
export XDG_RUNTIME_DIR="$E2E_TMP/run"
export XDG_DATA_DIRS="$E2E_TMP/share:/usr/share"
export XDG_DESKTOP_DIR="$DESK"
printf 'XDG_DESKTOP_DIR="%s"\n' "$DESK" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# An empty TEMP: the four templates that may come from there are taken from the program itself.
export TEMP="$E2E_TMP/temp"
export QT_QPA_PLATFORM=xcb
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Under C.UTF-8 LANGUAGE would still choose a language, as for GNU gettext.
unset LANGUAGE
# No desktop session: nothing the program launches may reach the developer's own session.
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION

E2E_FAILURES=0
E2E_APP_PID=""

fail() {
    echo "FAIL: $*" >&2
    E2E_FAILURES=$((E2E_FAILURES + 1))
    shot "failure-$E2E_FAILURES"
}
note() { echo "--- $*"; }

# shellcheck disable=SC2317  # called by the trap
e2e_cleanup() {
    local rc=$?
    stop_program
    kill "$E2E_X_KEEPER" 2>/dev/null || true
    if [ "$rc" -ne 0 ] || [ -n "${E2E_KEEP:-}" ]; then
        echo "screenshots and logs kept in $E2E_TMP" >&2
    else
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# Ends the script: passes only when no check failed.
finish() {
    local pages=0
    [ ! -f "$BROWSER_LOG" ] || pages=$(wc -l <"$BROWSER_LOG")
    [ "$pages" -le "$E2E_STARTS" ] || fail "the home page was opened $pages times in $E2E_STARTS starts"
    if [ "$E2E_FAILURES" -ne 0 ]; then
        echo "$E2E_NAME: $E2E_FAILURES check(s) failed" >&2
        exit 1
    fi
    echo "$E2E_NAME: all checks passed"
    exit 0
}

# --- stand-in applications --------------------------------------------------------------------

readonly BROWSER_LOG="$E2E_TMP/browser.log"
readonly BROWSER_ID="quorvane-e2e-browser.desktop"
E2E_STARTS=0

# A program NAME that records each request, one line per request, in LOG.
make_recorder() {
    mkdir -p "$E2E_TMP/bin"
    cat >"$E2E_TMP/bin/$1" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$2"
EOF
    chmod +x "$E2E_TMP/bin/$1"
}

# The MIME-type index of the private applications folder, as a package installation updates it.
refresh_desktop_database() { update-desktop-database -q "$XDG_DATA_HOME/applications"; }

# mimeapps.list with the stand-in browser and the given further default lines.
write_defaults() {
    {
        printf '[Default Applications]\n'
        printf 'x-scheme-handler/%s=%s\n' http "$BROWSER_ID" https "$BROWSER_ID"
        [ $# -eq 0 ] || printf '%s\n' "$@"
    } >"$XDG_CONFIG_HOME/mimeapps.list"
}

# On one start in a hundred the program opens the maker's home page. A stand-in browser takes
# it, so that no real browser starts and no launch failure shows up at random.
make_recorder standin-browser "$BROWSER_LOG"
cat >"$XDG_DATA_HOME/applications/$BROWSER_ID" <<EOF
[Desktop Entry]
Type=Application
Name=Browser stand-in
Exec=$E2E_TMP/bin/standin-browser %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOF
refresh_desktop_database
write_defaults

# Registers a presentation application the way a real one is registered: a desktop entry for
# the two template types, made their default in mimeapps.list. It only records what it is asked
# to open, one line per request.
register_standin() {
    make_recorder standin-presentation "$OPENED_LOG"
    cat >"$XDG_DATA_HOME/applications/$STANDIN_ID" <<EOF
[Desktop Entry]
Type=Application
Name=Presentation stand-in
Exec=$E2E_TMP/bin/standin-presentation %f
MimeType=application/vnd.ms-powerpoint;application/vnd.openxmlformats-officedocument.presentationml.template;
NoDisplay=true
EOF
    refresh_desktop_database
    write_defaults "application/vnd.ms-powerpoint=$STANDIN_ID" \
        "application/vnd.openxmlformats-officedocument.presentationml.template=$STANDIN_ID"
    # Another installed presentation program (in /usr/share) must not be the one chosen.
    local type out
    for type in application/vnd.ms-powerpoint \
        application/vnd.openxmlformats-officedocument.presentationml.template; do
        out=$(gio mime "$type" 2>&1)
        out=${out%%$'\n'*}
        if [[ "$out" != *": $STANDIN_ID" ]]; then
            echo "FAIL: the stand-in is not the default for $type: $out" >&2
            exit 1
        fi
    done
}

# Only the private data directory, holding a link to the system's MIME database, so that no
# application installed on this machine is seen.
private_data_dirs_only() {
    [ -e "$E2E_TMP/share/mime" ] || ln -s /usr/share/mime "$E2E_TMP/share/mime"
    export XDG_DATA_DIRS="$E2E_TMP/share"
}

# Fails the test unless no application is the default for the 97-2003 template type.
expect_no_default() {
    local out
    out=$(gio mime application/vnd.ms-powerpoint 2>&1)
    out=${out%%$'\n'*}
    if [[ "$out" != "No default applications for"* ]]; then
        echo "FAIL: a presentation application is still registered: $out" >&2
        exit 1
    fi
}

# No presentation application at all: no entry and empty defaults.
register_nothing() {
    rm -f "$XDG_DATA_HOME/applications/$STANDIN_ID"
    refresh_desktop_database
    write_defaults
    private_data_dirs_only
    expect_no_default
}

opened_count() { if [ -f "$OPENED_LOG" ]; then wc -l <"$OPENED_LOG"; else echo 0; fi; }

# --- waiting, looking, typing ----------------------------------------------------------------

# The preview area of the main window (the preview) as an image file NAME.png.
shot_preview() {
    import -window "$MAIN" -crop 552x409+8+170 +repage "$SHOTS/$1.png" 2>/dev/null || true
}
# Succeeds when two preview shots differ in more than a few pixels.
previews_differ() {
    local changed
    changed=$(compare -metric AE "$SHOTS/$1.png" "$SHOTS/$2.png" "$SHOTS/$1-$2.png" 2>&1 || true)
    [ "${changed%% *}" -gt 100 ] 2>/dev/null
}


# Error dialogs are never expected. Each one seen is recorded as a failure, photographed and
# closed, so that a test goes on and reports everything that is wrong in one run.
E2E_ERRORS_SEEN=0
E2E_ERROR_IDS=" "
dismiss_error_dialogs() {
    local id try
    for id in $(windows_named "$ERROR_TITLE"); do
        if [[ "$E2E_ERROR_IDS" != *" $id "* ]]; then
            E2E_ERROR_IDS+="$id "
            E2E_ERRORS_SEEN=$((E2E_ERRORS_SEEN + 1))
            fail "the error dialog appeared (see $SHOTS/failure-$((E2E_FAILURES + 1)).png)"
        fi
        for try in 1 2 3; do
            press_in_window "$id" Return
            ! poll 2 window_gone "$ERROR_TITLE" || break
        done
    done
}


start_program() {
    E2E_STARTS=$((E2E_STARTS + 1))
    # Window ids are handed out again to the next program run.
    E2E_ERROR_IDS=" "
    "$E2E_PROGRAM" >>"$E2E_TMP/program.log" 2>&1 &
    E2E_APP_PID=$!
}

program_running() { [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; }
program_ended() { ! program_running; }

stop_program() {
    if program_running; then
        kill "$E2E_APP_PID" 2>/dev/null || true
        poll 5 program_ended || kill -9 "$E2E_APP_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_APP_PID" ]; then
        wait "$E2E_APP_PID" 2>/dev/null || true
    fi
    E2E_APP_PID=""
}

# Waits until the main window is mapped; closes (and records) error dialogs on the way.
MAIN=""
main_window_up() {
    dismiss_error_dialogs
    MAIN=$(first_window "$MAIN_TITLE")
    [ -n "$MAIN" ] || { program_running || return 0; return 1; }
}
wait_main_window() {
    MAIN=""
    if ! poll 20 main_window_up || [ -z "$MAIN" ]; then
        echo "FAIL: the main window did not appear" >&2
        shot "no-main-window"
        exit 1
    fi
    # Rendered and ready for input once the pointer can be moved into it.
    xdotool mousemove --window "$MAIN" 284 20
    xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
    # On a screen of another size or scale the script checks the size itself.
    [ -z "${E2E_ANY_SCREEN:-}" ] || return 0
    local geometry
    geometry=$(xdotool getwindowgeometry "$MAIN" | awk '/Geometry:/ {print $2}')
    [ "$geometry" = "568x680" ] || fail "the main window is $geometry, not 568x680"
}

click_at() {
    xdotool mousemove --window "$MAIN" "$1" "$2"
    xdotool click 1
}

# Selects row K (1-based) of the list with the keyboard, from the first row.
select_row() {
    local k=$1 keys=(Home) i
    click_at "$LIST_ROW1_X" "$LIST_ROW1_Y"
    for ((i = 1; i < k; i++)); do keys+=(Down); done
    xdotool key --delay 30 "${keys[@]}"
}

click_create() { click_at "$CREATE_X" "$CREATE_Y"; }

# Replaces the text of the folder field with TEXT, as a user types it.
type_folder() {
    click_at "$FIELD_X" "$FIELD_Y"
    xdotool key ctrl+a
    xdotool type --delay 15 -- "$1"
}

# Reads the folder field through the clipboard: select all, copy, then ask the X clipboard.
FIELD_TEXT=""
clipboard_is() {
    FIELD_TEXT=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$FIELD_TEXT" = "$1" ]
}
field_shows() {
    click_at "$FIELD_X" "$FIELD_Y"
    xdotool key ctrl+a
    xdotool key ctrl+c
    poll 5 clipboard_is "$1"
}

# The value of a key of the settings file (QSettings writes blanks in keys as %20).
setting_value() {
    local key=${1// /%20}
    [ -f "$SETTINGS_FILE" ] || return 0
    sed -n "s|^$key=||p" "$SETTINGS_FILE"
}

# Waits for a message box captioned with the application title, photographs it as $1 and closes
# it with Return; $2 says what it answers, for the failure text.
close_message() {
    if poll 10 window_shown "$APP_TITLE"; then
        shot "$1"
        press_in_window "$(first_window "$APP_TITLE")" Return
        poll 5 window_gone "$APP_TITLE" || fail "the message for $2 did not close on Return"
    else
        fail "no message window titled '$APP_TITLE' appeared for $2"
    fi
}

# Waits for an error dialog that the test expects, photographs it as $1 and closes it; $2 says
# what it answers, for the failure text. Unlike dismiss_error_dialogs it is no failure.
expect_error_dialog() {
    local id
    if poll 10 window_shown "$ERROR_TITLE"; then
        id=$(first_window "$ERROR_TITLE")
        E2E_ERROR_IDS+="$id "
        shot "$1"
        press_in_window "$id" Return
        poll 5 window_gone "$ERROR_TITLE" || fail "the error dialog for $2 did not close on Return"
    else
        fail "no error dialog appeared for $2"
    fi
}

# Succeeds while the program answers: Help shows its message, which closes again.
program_answers() {
    click_at "$HELP_X" "$HELP_Y"
    close_message "help-$1" "Help ($1)"
}
