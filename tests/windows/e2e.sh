#!/usr/bin/env bash
# The Windows program under Wine, in a fresh prefix: with nothing registered to open .pot and
# .potx it says so and ends; with only the stand-in application registered for both types its
# window shows without anything having been started to find out, a create writes the template
# byte for byte into the Desktop folder and the shell opens exactly that file with the stand-in,
# started in that folder; the settings are in the current user's registry.
# Usage: e2e.sh PROGRAM.exe OPENER.exe SOURCE_DIR QT_BIN_DIR
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"
program=$1 opener=$2 source_dir=$3 qt_bin=$4

make_prefix
fixtures="$WINEPREFIX/drive_c/quorvane-tests"
mkdir -p "$fixtures"
cp "$opener" "$fixtures/"
# The build tree's program finds Qt and the MinGW runtime through the search path.
export WINEPATH="Z:$qt_bin"

note "nothing opens the template types: the message, then the program ends"
start_program "$program"
if poll 60 window_shown "$APP_TITLE"; then
    shot "no-application-message"
    window_shown "$MAIN_TITLE" && fail "the main window showed although nothing can open templates"
    press_in_window "$(first_window "$APP_TITLE")" Return
    if poll 15 program_ended; then
        # The message is the ordinary end of such a start, not a failure.
        status=0
        wait "$W_APP_PID" || status=$?
        W_APP_PID=""
        [ "$status" -eq 0 ] || fail "the program ended with status $status after the message"
    else
        fail "the program did not end after the message"
    fi
else
    fail "no message titled '$APP_TITLE' appeared"
fi
stop_program

note "only an application for the two types registered: the window shows"
register_opener 'C:\quorvane-tests\opener.exe'
if ! start_awaiting_window 90 "$MAIN_TITLE" "$program"; then
    fail "the main window did not appear; windows shown: $(visible_window_names)"
    finish
fi
MAIN=$(first_window "$MAIN_TITLE")
sleep 2
shot "window"
import -window "$MAIN" "$SHOTS/main-window.png" 2>/dev/null || true
# The check at start-up asks the shell; it starts nothing.
[ ! -e "$fixtures/opened.log" ] ||
    fail "the application was started before anything was created: $(cat "$fixtures/opened.log")"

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
    # Started in the file's own folder.
    expected=$(printf '3\t%s\t%s' "$desktop_win" "$desktop_win\\$name")
    actual=$(tr -d '\r' <"$fixtures/opened.log")
    [ "$actual" = "$expected" ] ||
        fail "the shell was asked to open '$actual', not '$expected' (show state, folder, file)"
else
    fail "the shell opened nothing"
fi
stop_program
finish
