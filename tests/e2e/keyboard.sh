#!/usr/bin/env bash
# The keyboard habits of desktop programs in the real window: Return on a list row, a double-click
# on it, and Return on the focused create button each create the template; F1 shows the Help
# message; Ctrl+Q closes the window and ends the program.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

register_standin
start_program
wait_main_window

# expect_opened N NAME WHAT: the Nth request to the presentation application opens NAME.
expect_opened() {
    local n=$1 target="$DESK/$2"
    opened_n() { dismiss_error_dialogs; [ "$(opened_count)" -ge "$n" ]; }
    if poll 15 opened_n; then
        [ "$(sed -n "${n}p" "$OPENED_LOG")" = "$target" ] ||
            fail "$3 opened '$(sed -n "${n}p" "$OPENED_LOG")', not '$target'"
        [ -f "$target" ] || fail "$3 did not write $target"
    else
        fail "$3 created nothing"
    fi
}

note "Return on row 13"
select_row 13
xdotool key Return
expect_opened 1 "${CATALOGUE[12]}" "Return on a row"

note "double-click on row 1"
xdotool key Home # the list scrolled down to row 13; back to the top
xdotool mousemove --window "$MAIN" "$LIST_ROW1_X" "$LIST_ROW1_Y" click --repeat 2 --delay 80 1
expect_opened 2 "${CATALOGUE[0]}" "a double-click on a row"

note "Return on the create button, reached with Tab from row 3"
select_row 3
xdotool key Tab Return
expect_opened 3 "${CATALOGUE[2]}" "Return on the create button"

note "Return on the focused Help button, then F1"
xdotool key Tab Tab Return # from the create button past the preview to Help
close_message "help-return" "Return on the Help button"
xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
xdotool key F1
close_message "help-f1" "F1"

note "Ctrl+Q"
xdotool windowfocus --sync "$MAIN" 2>/dev/null || true
xdotool key ctrl+q
poll 10 program_ended || fail "Ctrl+Q did not end the program"

finish
