#!/usr/bin/env bash
# Without a presentation application that can be started, the program says so before its
# window is ever shown, and ends when the message is closed. Three ways to lack one: the
# registered application's program is gone, it opens only one of the two template types, or
# nothing is registered at all.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

# Starts the program and checks the whole refusal; CASE names the screenshots.
expect_refusal() {
    local case=$1 main_seen=0 rc
    note "$case"
    start_program
    # The main window must stay unmapped for the whole run, so look for it on every poll.
    message_or_end() {
        dismiss_error_dialogs
        window_shown "$MAIN_TITLE" && main_seen=1
        window_shown "$APP_TITLE" || program_ended
    }
    ended_or_main() {
        window_shown "$MAIN_TITLE" && main_seen=1
        program_ended
    }
    poll 20 message_or_end || true
    if window_shown "$APP_TITLE"; then
        shot "$case-message"
        # The box waits for the user: the program is still there a moment later.
        sleep 0.5
        window_shown "$MAIN_TITLE" && main_seen=1
        program_running || fail "$case: the program ended before the message was closed"
        press_in_window "$(first_window "$APP_TITLE")" Return
        if poll 5 ended_or_main; then
            rc=0
            wait "$E2E_APP_PID" || rc=$?
            E2E_APP_PID=""
            [ "$rc" -eq 0 ] || fail "$case: the program ended with exit code $rc"
        else
            fail "$case: the program did not end within 5 s of closing the message"
        fi
    else
        fail "$case: no message window titled '$APP_TITLE' appeared"
    fi
    stop_program
    [ "$main_seen" -eq 0 ] || fail "$case: the main window was shown"
    [ -z "$(ls -A "$DESK")" ] || fail "$case: something was written to the desktop"
    # The start-up ran its steps up to the test: the folder field was filled and stored.
    [ "$(setting_value "Output Folder")" = "$DESK/" ] ||
        fail "$case: Output Folder is '$(setting_value "Output Folder")', not '$DESK/'"
}

register_standin
rm "$E2E_TMP/bin/standin-presentation"
private_data_dirs_only
expect_no_default
expect_refusal "program-missing"

# Opening only the 2007 templates is not enough: the 97-2003 ones must open too.
make_recorder standin-presentation "$OPENED_LOG"
sed -i 's|^MimeType=.*|MimeType=application/vnd.openxmlformats-officedocument.presentationml.template;|' \
    "$XDG_DATA_HOME/applications/$STANDIN_ID"
refresh_desktop_database
write_defaults "application/vnd.openxmlformats-officedocument.presentationml.template=$STANDIN_ID"
expect_no_default
out=$(gio mime application/vnd.openxmlformats-officedocument.presentationml.template 2>&1)
[[ "${out%%$'\n'*}" == *": $STANDIN_ID" ]] || fail "the stand-in does not open 2007 templates: $out"
expect_refusal "only-2007-templates"

register_nothing
expect_refusal "nothing-registered"

finish
