#!/usr/bin/env bash
# Every template of the list can be created: row k writes the k-th catalogue file into the
# chosen folder byte for byte and has it opened.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

register_standin
start_program
wait_main_window

folder="$E2E_TMP/all templates"
mkdir -p "$folder"
type_folder "$folder/"
field_shows "$folder/" || fail "the field shows '$FIELD_TEXT', not '$folder/'"

silent=0
for ((k = 1; k <= ${#CATALOGUE[@]}; k++)); do
    name=${CATALOGUE[k - 1]}
    target="$folder/$name"
    errors_before=$E2E_ERRORS_SEEN
    select_row "$k"
    click_create
    opened_or_error() {
        dismiss_error_dialogs
        [ "$E2E_ERRORS_SEEN" -ne "$errors_before" ] ||
            { [ -f "$OPENED_LOG" ] && grep -Fxq -- "$target" "$OPENED_LOG"; }
    }
    if ! poll 15 opened_or_error; then
        fail "row $k: '$target' was never opened"
        # Nothing reaches the application at all: waiting for every other row would only
        # repeat this.
        silent=$((silent + 1))
        [ "$silent" -lt 2 ] || break
    elif [ "$E2E_ERRORS_SEEN" -ne "$errors_before" ]; then
        fail "row $k ($name): the create command failed"
    elif ! cmp -s "$E2E_SOURCE/resources/templates/$name" "$target"; then
        fail "row $k: '$target' differs from resources/templates/$name"
    else
        echo "row $k: $name created and opened"
    fi
done
shot "all-created"
[ "$(opened_count)" -eq "${#CATALOGUE[@]}" ] ||
    fail "$(opened_count) open requests for ${#CATALOGUE[@]} creates"
[ "$(find "$folder" -type f | wc -l)" -eq "${#CATALOGUE[@]}" ] ||
    fail "the folder holds $(find "$folder" -type f | wc -l) files, not ${#CATALOGUE[@]}"

finish
