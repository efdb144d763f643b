#!/usr/bin/env bash
# The folder browser behind "...": cancelling it changes nothing; picking a folder puts it in the
# field with a final separator and remembers it.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

register_standin
start_program
wait_main_window
field_shows "$DESK/" || fail "the field shows '$FIELD_TEXT', not '$DESK/'"
cp "$SETTINGS_FILE" "$E2E_TMP/settings-before"

open_browser() {
    click_at "$BROWSE_X" "$BROWSE_Y"
    poll 10 window_shown "$BROWSE_TITLE"
}

note "cancel the browser with Escape"
if open_browser; then
    shot "browser-open"
    press_in_window "$(first_window "$BROWSE_TITLE")" Escape
    poll 5 window_gone "$BROWSE_TITLE" || fail "Escape did not close the folder browser"
else
    fail "no window titled '$BROWSE_TITLE' appeared"
fi
dismiss_error_dialogs
field_shows "$DESK/" || fail "after cancelling, the field shows '$FIELD_TEXT'"
cmp -s "$E2E_TMP/settings-before" "$SETTINGS_FILE" || fail "cancelling changed the settings"

note "pick a folder by typing its path into the browser"
picked="$E2E_TMP/picked folder"
mkdir -p "$picked"
if open_browser; then
    browser=$(first_window "$BROWSE_TITLE")
    xdotool mousemove --window "$browser" 10 10
    xdotool windowfocus --sync "$browser" 2>/dev/null || true
    xdotool type --delay 15 -- "$picked"
    shot "browser-typed"
    xdotool key Return
    poll 5 window_gone "$BROWSE_TITLE" || { xdotool key Return; poll 5 window_gone "$BROWSE_TITLE"; } ||
        fail "the folder browser did not accept '$picked'"
else
    fail "no window titled '$BROWSE_TITLE' appeared the second time"
fi
dismiss_error_dialogs
shot "picked"
field_shows "$picked/" || fail "after picking, the field shows '$FIELD_TEXT', not '$picked/'"
[ "$(setting_value LastFolderDot)" = "$picked" ] ||
    fail "LastFolderDot is '$(setting_value LastFolderDot)', not '$picked'"
[ "$(setting_value "Output Folder")" = "$picked/" ] ||
    fail "Output Folder is '$(setting_value "Output Folder")', not '$picked/'"

finish
