#!/usr/bin/env bash
# Creating a presentation in the real window: the chosen template lands on the desktop byte for
# byte and is handed to the registered presentation application; a second create keeps the
# user's edit and opens the file again; a copy in TEMP is used for the templates that may come
# from there; a missing folder is refused with a message; Help answers.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

register_standin
start_program
wait_main_window
shot "started"
shot_preview "preview-row1"

row=13
name=${CATALOGUE[row - 1]}
source_file="$E2E_SOURCE/resources/templates/$name"
target="$DESK/$name"

note "create row $row ($name) on the desktop"
select_row "$row"
shot_preview "preview-row$row"
previews_differ "preview-row1" "preview-row$row" || fail "the preview did not change with the selection"
click_create
opened_once() { dismiss_error_dialogs; [ "$(opened_count)" -ge 1 ]; }
if poll 15 opened_once; then
    shot "created"
    [ -f "$target" ] || fail "$target was not written"
    if [ -f "$source_file" ]; then
        cmp "$source_file" "$target" || fail "$target differs from $source_file"
    else
        fail "the template $source_file is missing from the source tree"
    fi
    [ "$(cat "$OPENED_LOG")" = "$target" ] ||
        fail "the presentation application was asked to open '$(cat "$OPENED_LOG")', not '$target'"
else
    fail "the presentation application was never asked to open anything"
fi

note "edit the file, create again: the edit stays and the file is opened again"
if [ -f "$target" ]; then
    printf 'an edit made by the user\n' >>"$target"
    cp "$target" "$E2E_TMP/edited"
    click_create
    opened_twice() { dismiss_error_dialogs; [ "$(opened_count)" -ge 2 ]; }
    if poll 15 opened_twice; then
        cmp "$E2E_TMP/edited" "$target" || fail "the second create changed the edited file"
        [ "$(sed -n 2p "$OPENED_LOG")" = "$target" ] ||
            fail "the second request opened '$(sed -n 2p "$OPENED_LOG")', not '$target'"
    else
        fail "the second create did not open the file again"
    fi
fi
# The launched application has ended; the program must not leave it behind as a zombie.
zombies=$(pgrep -c -r Z -P "$E2E_APP_PID" || true)
[ "$zombies" -eq 0 ] || fail "$zombies ended child process(es) of the program were never reaped"

note "a template that may come from TEMP is taken from there when a copy is there"
row=12
name=${CATALOGUE[row - 1]}
printf 'a copy of %s placed in TEMP\n' "$name" >"$TEMP/$name"
select_row "$row"
click_create
opened_temp_copy() { dismiss_error_dialogs; grep -Fxq -- "$DESK/$name" "$OPENED_LOG"; }
if poll 15 opened_temp_copy; then
    cmp "$TEMP/$name" "$DESK/$name" || fail "$DESK/$name is not the copy from TEMP"
else
    fail "$DESK/$name was never opened"
fi

note "a folder that does not exist is refused"
missing="$E2E_TMP/no such folder/"
type_folder "$missing"
field_shows "$missing" || fail "the field shows '$FIELD_TEXT' after typing '$missing'"
before=$(opened_count)
touch "$E2E_TMP/before-missing-folder"
click_create
close_message missing-folder-message "a missing folder"
dismiss_error_dialogs
[ ! -e "$missing" ] || fail "the missing folder was created"
[ "$(opened_count)" -eq "$before" ] || fail "something was opened for a missing folder"
[ "$(find "$E2E_TMP" -newer "$E2E_TMP/before-missing-folder" -type f -name '*.pot*' | wc -l)" -eq 0 ] ||
    fail "a template file was written for a missing folder"

note "Help shows its message, which closes on Return"
click_at "$HELP_X" "$HELP_Y"
close_message help-message "Help"
dismiss_error_dialogs
program_running || fail "the program ended"

finish
