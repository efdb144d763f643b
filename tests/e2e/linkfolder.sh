#!/usr/bin/env bash
# A folder typed through a link and "..": the file system follows the link before "..", so the
# template goes to the parent of the link's target, and the application is asked to open that
# very file, not a file of the same name beside the link.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

row=13
name=${CATALOGUE[row - 1]}
mkdir -p "$E2E_TMP/real/inner"
ln -s "$E2E_TMP/real/inner" "$E2E_TMP/link"
# What a resolution by text would open: a file of that name beside the link.
printf 'an unrelated file beside the link\n' >"$E2E_TMP/$name"
cp "$E2E_TMP/$name" "$E2E_TMP/unrelated"

register_standin
start_program
wait_main_window
for typed in "$E2E_TMP/link/.." "$E2E_TMP/link/../"; do
    note "create row $row into '$typed'"
    rm -f "$E2E_TMP/real/$name"
    before=$(opened_count)
    type_folder "$typed"
    field_shows "$typed" || fail "the field shows '$FIELD_TEXT' after typing '$typed'"
    select_row "$row"
    click_create
    opened_one_more() { dismiss_error_dialogs; [ "$(opened_count)" -gt "$before" ]; }
    if poll 15 opened_one_more; then
        opened=$(sed -n "$((before + 1))p" "$OPENED_LOG")
        [ "$opened" = "$E2E_TMP/real/$name" ] ||
            fail "the application was asked to open '$opened', not '$E2E_TMP/real/$name'"
        cmp -s "$E2E_SOURCE/resources/templates/$name" "$E2E_TMP/real/$name" ||
            fail "$E2E_TMP/real/$name is not the template"
        cmp -s "$E2E_TMP/unrelated" "$E2E_TMP/$name" || fail "the file beside the link was changed"
        [ -z "$(ls -A "$E2E_TMP/real/inner")" ] || fail "something was written into the link's target"
    else
        fail "the application was never asked to open anything"
    fi
done
finish
