#!/usr/bin/env bash
# Hostile settings never keep the window from appearing; each start runs under a watchdog. A
# settings file that is a FIFO, a lock file that is a folder or a FIFO, a settings file of 2 MiB and
# a sparse one of 2 GB are not read: the user is told once, naming the file, the window starts on
# the desktop folder, and typing leaves the file as it is. A lock file of junk, as a crash leaves,
# costs no more than a moment: the window appears and what is typed is stored. A lock that another
# program holds (flock) never holds up typing: the text is stored once the lock is free.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

# The watchdog: a start that hangs is ended after a minute; the checks below fail long before.
real_program="$E2E_PROGRAM"
printf '#!/bin/sh\nexec timeout 60 "%s" "$@"\n' "$real_program" >"$E2E_TMP/watchdog"
chmod +x "$E2E_TMP/watchdog"
E2E_PROGRAM="$E2E_TMP/watchdog"

register_standin
settings_folder=$(dirname "$SETTINGS_FILE")
lock_file="$SETTINGS_FILE.lock"

# What a file looks like from outside: type, size, modification time.
look() { stat -c '%F %s %Y' -- "$1" 2>/dev/null || echo "gone"; }

# The most memory the program (under its watchdog) has held so far, in kB.
peak_memory() {
    local pid
    pid=$(pgrep -P "$E2E_APP_PID" | head -n1 || true)
    awk '/^VmHWM:/ {print $2}' "/proc/${pid:-none}/status" 2>/dev/null || echo "?"
}

prepare() {
    [ -n "$settings_folder" ] && [ "$settings_folder" != / ] || exit 1
    rm -rf "$settings_folder"
    mkdir -p "$settings_folder"
    printf '[General]\nOutput%%20Folder=%s/stored/\n' "$E2E_TMP" >"$SETTINGS_FILE"
    case $1 in
    "settings FIFO") rm -f "$SETTINGS_FILE" && mkfifo "$SETTINGS_FILE" ;;
    "lock folder") mkdir "$lock_file" ;;
    "lock FIFO") mkfifo "$lock_file" ;;
    "settings of 2 MiB") head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' ';' >>"$SETTINGS_FILE" ;;
    "sparse settings of 2 GB") truncate -s 2G "$SETTINGS_FILE" ;;
    "junk lock") printf '\001\377 junk left by a crash' >"$lock_file" ;;
    esac
}

for case in "settings FIFO" "lock folder" "lock FIFO" "settings of 2 MiB" \
    "sparse settings of 2 GB"; do
    note "$case: not read, told once, the window starts on the desktop folder"
    prepare "$case"
    hostile="$SETTINGS_FILE"
    expected_entries=1
    if [[ $case == lock* ]]; then
        hostile="$lock_file"
        expected_entries=2
    fi
    before=$(look "$hostile")
    start_program
    close_message "unreadable-${case// /-}" "settings that cannot be read ($case)"
    wait_main_window
    field_shows "$DESK/" || fail "$case: the field shows '$FIELD_TEXT', not '$DESK/'"
    type_folder "$E2E_TMP/typed/"
    field_shows "$E2E_TMP/typed/" || fail "$case: typing did not reach the field"
    window_gone "$APP_TITLE" || fail "$case: the user was told more than once"
    note "$case: peak memory $(peak_memory) kB"
    [ "$(look "$hostile")" = "$before" ] || fail "$case: $hostile was changed: $(look "$hostile")"
    entries=$(find "$settings_folder" -mindepth 1 -maxdepth 1 | wc -l)
    [ "$entries" -eq "$expected_entries" ] ||
        fail "$case: something was written beside the settings: $(ls -A "$settings_folder")"
    stop_program
done

note "junk lock: the window appears and a typed folder is stored"
prepare "junk lock"
start_program
wait_main_window
window_gone "$APP_TITLE" || fail "junk lock: a message was shown"
field_shows "$E2E_TMP/stored/" || fail "junk lock: the field shows '$FIELD_TEXT'"
mkdir -p "$E2E_TMP/typed"
type_folder "$E2E_TMP/typed/"
field_shows "$E2E_TMP/typed/" || fail "junk lock: typing did not reach the field"
stored_typed() { [ "$(setting_value "Output Folder")" = "$E2E_TMP/typed/" ]; }
poll 10 stored_typed || fail "junk lock: Output Folder is '$(setting_value "Output Folder")'"
[ ! -e "$lock_file" ] || fail "junk lock: the lock file is still there"
stop_program

note "held lock: typing goes on while another program holds the lock, stored once it is free"
prepare "held lock"
# -o: the lock goes with flock itself, not with the command it runs.
flock -o "$lock_file" sleep 300 &
holder=$!
held() { ! flock -n "$lock_file" true; }
poll 10 held || fail "held lock: flock did not take the lock"
start_program
wait_main_window
field_shows "$E2E_TMP/stored/" || fail "held lock: the field shows '$FIELD_TEXT'"
# At 1.5 s a keystroke, as a wait for the lock took, the field would be far behind here.
type_folder "$E2E_TMP/typed while the lock is held/"
field_shows "$E2E_TMP/typed while the lock is held/" ||
    fail "held lock: typing waited for the lock, the field shows '$FIELD_TEXT'"
window_gone "$APP_TITLE" || fail "held lock: a message was shown"
[ "$(setting_value "Output Folder")" = "$E2E_TMP/stored/" ] ||
    fail "held lock: Output Folder changed while the lock was held"
sleeper=$(pgrep -P "$holder" || true)
kill "$holder" ${sleeper:+"$sleeper"}
wait "$holder" 2>/dev/null || true
stored_held() { [ "$(setting_value "Output Folder")" = "$E2E_TMP/typed while the lock is held/" ]; }
poll 10 stored_held || fail "held lock: Output Folder is '$(setting_value "Output Folder")'"
window_gone "$APP_TITLE" || fail "held lock: a message was shown"
stop_program

finish
