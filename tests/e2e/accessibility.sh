#!/usr/bin/env bash
# What a screen reader meets over AT-SPI: the window as a frame named by its title, the preview as
# an image named after the template it shows (following the selection), and the controls with their
# roles and names; under a German locale all of it, and Qt's folder picker, in German. The program
# and the reader share a private session bus.
# shellcheck source-path=SCRIPTDIR source=lib.sh
if [ -z "${E2E_IN_BUS:-}" ]; then
    export E2E_IN_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/lib.sh" "$@"
export DBUS_SESSION_BUS_ADDRESS=$bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
expect_tree() { /usr/bin/python3 "$E2E_SOURCE/tests/e2e/atspi-expect.py" "$@"; }

register_standin
start_program
wait_main_window

note "the window, the preview of row 1 and the controls"
expect_tree "frame=$MAIN_TITLE" "image=Preview of Big Business (2007)" \
    "push button=Start Creating Sample Presentation" "push button=Help" \
    "push button=Browse for folder" "text=Destination folder" \
    "panel=Save Presentations To This Folder" ||
    fail "the accessibility tree lacks what a screen reader needs (above)"

note "the preview's name follows the selection"
select_row 13
expect_tree "image=Preview of Risk (2003)" || fail "the preview is not named after Risk (2003)"

note "a German start: the window's texts and Qt's in the folder picker are German"
stop_program
LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= start_program
wait_main_window
expect_tree "frame=$MAIN_TITLE" "image=Vorschau von Big Business (2007)" \
    "push button=Beispielpräsentation erstellen" "push button=Hilfe" ||
    fail "the window is not German under de_DE.UTF-8"
# xdotool matches titles as regular expressions of bytes; the umlaut is left to a wildcard.
german_picker="Bitte einen Ordner ausw.*hlen:"
click_at "$BROWSE_X" "$BROWSE_Y"
if poll 10 window_shown "$german_picker"; then
    expect_tree "push button=Abbrechen" || fail "the folder picker has no German Cancel button"
    press_in_window "$(first_window "$german_picker")" Escape
else
    fail "no folder picker titled in German appeared"
fi

finish
