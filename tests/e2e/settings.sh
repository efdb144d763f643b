#!/usr/bin/env bash
# The destination folder across starts: the first start stores the desktop folder with its final
# separator, a restart shows it unchanged, and a typed folder is what the next start shows.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

register_standin
[ ! -e "$SETTINGS_FILE" ] || fail "a settings file exists before the first start"

note "first start"
start_program
wait_main_window
shot "first-start"
[ "$(setting_value "Output Folder")" = "$DESK/" ] ||
    fail "Output Folder is '$(setting_value "Output Folder")', not '$DESK/'"
field_shows "$DESK/" || fail "the field shows '$FIELD_TEXT', not '$DESK/'"
stop_program
cp "$SETTINGS_FILE" "$E2E_TMP/settings-first"

note "second start shows the stored folder"
start_program
wait_main_window
field_shows "$DESK/" || fail "after a restart the field shows '$FIELD_TEXT', not '$DESK/'"
cmp -s "$E2E_TMP/settings-first" "$SETTINGS_FILE" || fail "a restart changed the settings"

note "a typed folder is stored as typed and shown on the next start"
typed="$E2E_TMP/typed without separator"
mkdir -p "$typed"
type_folder "$typed"
field_shows "$typed" || fail "the field shows '$FIELD_TEXT' after typing '$typed'"
[ "$(setting_value "Output Folder")" = "$typed" ] ||
    fail "Output Folder is '$(setting_value "Output Folder")', not '$typed'"
stop_program
start_program
wait_main_window
shot "typed-folder-restart"
field_shows "$typed" || fail "after a restart the field shows '$FIELD_TEXT', not '$typed'"

finish
