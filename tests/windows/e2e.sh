#!/usr/bin/env bash
# The Windows program under Wine, in a fresh prefix: without an automation server for the
# presentation application it says so and ends; with the stand-ins registered its window shows,
# a create writes the template byte for byte into the Desktop folder and the shell opens exactly
# that file; the settings are in the current user's registry.
# Usage: e2e.sh PROGRAM.exe COMSERVER.exe OPENER.exe SOURCE_DIR QT_BIN_DIR
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"
program=$1 comserver=$2 opener=$3 source_dir=$4 qt_bin=$5

make_prefix
fixtures="$WINEPREFIX/drive_c/quorvane-tests"
mkdir -p "$fixtures"
cp "$comserver" "$opener" "$fixtures/"
# The build tree's program finds Qt and the MinGW runtime through the search path.
export WINEPATH="Z:$qt_bin"

note "no automation server: the message, then the program ends"
start_program "$program"
if poll 60 window_shown "$APP_TITLE"; then
    shot "no-server-message"
    window_shown "$MAIN_TITLE" && fail "the main window showed although nothing can open templates"
    press_in_window "$(first_window "$APP_TITLE")" Return
    poll 15 program_ended || fail "the program did not end after the message"
else
    fail "no message titled '$APP_TITLE' appeared"
fi
stop_program

note "stand-ins registered: the window shows"
register_com_server 'C:\quorvane-tests\comserver.exe'
register_opener 'C:\quorvane-tests\opener.exe'
start_program "$program"
if ! poll 90 window_shown "$MAIN_TITLE"; then
    fail "the main window did not appear; windows shown: $(visible_window_names)"
    finish
fi
MAIN=$(first_window "$MAIN_TITLE")
sleep 2
shot "window"
import -window "$MAIN" "$SHOTS/main-window.png" 2>/dev/null || true
grep -q -- "-Embedding" "$fixtures/comserver.log" 2>/dev/null ||
    fail "the stand-in automation server was never started"

note "the settings are in the registry"
desktop_win="C:\\users\\$(id -un)\\Desktop"
folder=$(reg_value "$SETTINGS_KEY" "Output Folder")
[ "${folder%\\}" = "$desktop_win" ] ||
    fail "Output Folder in $SETTINGS_KEY is '$folder', not the Desktop folder $desktop_win"

note "create the second template on the desktop"
name="Business District.pot"
xdotool mousemove --window "$MAIN" 100 67 click 1
xdotool key --delay 50 Home Down
sleep 1
xdotool mousemove --window "$MAIN" 284 658 click 1
opened() { [ -s "$fixtures/opened.log" ]; }
if poll 30 opened; then
    shot "created"
    target="$W_USER_DIR/Desktop/$name"
    if [ -f "$target" ]; then
        cmp "$source_dir/resources/templates/$name" "$target" ||
            fail "$target differs from the template"
    else
        fail "$target was not written"
    fi
    expected=$(printf '3\t%s' "$desktop_win\\$name")
    actual=$(tr -d '\r' <"$fixtures/opened.log")
    [ "$actual" = "$expected" ] ||
        fail "the shell was asked to open '$actual', not '$expected' (show state, tab, file)"
else
    fail "the shell opened nothing"
fi
stop_program
finish
