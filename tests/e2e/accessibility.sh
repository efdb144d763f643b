#!/usr/bin/env bash
# What a screen reader meets over AT-SPI: the window as a frame named by its title, the preview as
# an image named after the template it shows (following the selection), and the controls with their
# roles and names. The program and the reader share a private session bus.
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

finish
