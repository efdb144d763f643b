#!/usr/bin/env bash
# Without a presentation application that can be started, the program says so before its
# window is ever shown, and ends when the message is closed. Two ways to lack one: nothing is
# registered at all, or the registered application's program is gone.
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
}

register_standin
rm "$E2E_TMP/bin/standin-presentation"
private_data_dirs_only
expect_no_default
expect_refusal "program-missing"

register_nothing
expect_refusal "nothing-registered"

finish
