#!/usr/bin/env bash
# Hostile files and failed opens in the real window: a FIFO under a template's name neither hangs
# the program nor is opened; FIFOs in place of the optional files beside the executable do not
# keep the window from appearing; a write to a read-only file system is reported and nothing is
# opened; an application that can no longer be started is reported; a text file of the user's
# under a template's name is opened again; without a desktop folder the first create writes into
# a folder that exists.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

# The program looks for its optional files beside its executable: a copy of its own, with FIFOs
# in their place.
mkdir -p "$E2E_TMP/app/x"
cp "$E2E_PROGRAM" "$E2E_TMP/app/quorvane"
mkfifo "$E2E_TMP/app/HAND-M.CUR" "$E2E_TMP/app/x/o.cjs"
E2E_PROGRAM="$E2E_TMP/app/quorvane"

# No desktop folder: the documents folder takes its place.
rmdir "$DESK"
mkdir -p "$HOME/Documents"
printf 'XDG_DESKTOP_DIR="%s"\nXDG_DOCUMENTS_DIR="%s"\n' "$DESK" "$HOME/Documents" \
    >"$XDG_CONFIG_HOME/user-dirs.dirs"

# Only our stand-in: once it is removed no other presentation program may step in.
private_data_dirs_only
register_standin
note "FIFOs as the hand cursor and the skin: the window appears all the same"
start_program
wait_main_window
shot "started"
[ ! -e "$DESK" ] || fail "the missing desktop folder was created"

row=13
name=${CATALOGUE[row - 1]}
docs="$HOME/Documents"

note "without a desktop folder the first create writes into the documents folder"
select_row "$row"
click_create
opened_in_docs() { dismiss_error_dialogs; grep -Fxq -- "$docs/$name" "$OPENED_LOG" 2>/dev/null; }
if poll 15 opened_in_docs; then
    cmp "$E2E_SOURCE/resources/templates/$name" "$docs/$name" || fail "$docs/$name differs"
else
    fail "$docs/$name was never written and opened"
fi

note "a FIFO under the template's name: no hang, a message naming it, nothing opened"
fifo_folder="$E2E_TMP/shared"
mkdir -p "$fifo_folder"
mkfifo "$fifo_folder/$name"
type_folder "$fifo_folder/"
before=$(opened_count)
click_create
close_message fifo-message "a FIFO in the way"
dismiss_error_dialogs
[ -p "$fifo_folder/$name" ] || fail "the FIFO was replaced"
[ "$(opened_count)" -eq "$before" ] || fail "something was opened for a FIFO"
program_answers after-fifo

note "the user's own text file under the template's name is opened again, unchanged"
text_folder="$E2E_TMP/texts"
mkdir -p "$text_folder"
printf 'notes of my own\n' >"$text_folder/$name"
type_folder "$text_folder/"
click_create
opened_text() { dismiss_error_dialogs; grep -Fxq -- "$text_folder/$name" "$OPENED_LOG"; }
poll 15 opened_text || fail "the existing text file was not opened again"
[ "$(cat "$text_folder/$name")" = "notes of my own" ] || fail "the text file was changed"

if [ "$(id -u)" -eq 0 ]; then
    note "a read-only file system: the failure is reported and nothing is opened"
    readonly_folder="$E2E_TMP/readonly"
    mkdir -p "$readonly_folder"
    if mount -t tmpfs -o ro,size=1m tmpfs "$readonly_folder" 2>/dev/null; then
        type_folder "$readonly_folder/"
        before=$(opened_count)
        click_create
        expect_error_dialog readonly-error "a read-only file system"
        dismiss_error_dialogs
        [ "$(opened_count)" -eq "$before" ] || fail "something was opened after a failed write"
        umount "$readonly_folder" || true
    else
        note "cannot mount here: read-only case left out"
    fi
fi

note "the presentation application is removed after start-up: the failed open is reported"
rm -f "$E2E_TMP/bin/standin-presentation"
launch_folder="$E2E_TMP/launch"
mkdir -p "$launch_folder"
type_folder "$launch_folder/"
click_create
expect_error_dialog launch-error "an application that cannot be started"
dismiss_error_dialogs
[ -f "$launch_folder/$name" ] || fail "the file was not kept written when its open failed"
program_answers after-launch

finish
