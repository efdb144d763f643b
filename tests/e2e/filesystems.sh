#!/usr/bin/env bash
# Every writable folder works: the local file system, a bindfs mount (no unnamed temporary files,
# no no-replace rename) and exFAT through FUSE, as USB sticks are mounted (no unnamed files, no
# no-replace rename, no hard links). Each takes a .pot, a .potx and a TEMP copy with --create,
# byte for byte and with nothing else left in the folder; a file already there is kept. Then a
# long TEMP copy is ended by SIGTERM, SIGINT and SIGHUP, from --create and from the window: the
# program ends at once and leaves nothing under any name. On exFAT, SIGKILL during the copy leaves
# no partial file under the final name and the next create leaves the whole file; a second create
# during the copy, from the command line or beside the window, ends with the whole file. Needs root, /dev/fuse and a loop device;
# skipped (exit 77) without them.
# shellcheck disable=SC2317  # helpers defined here are called through poll
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "mounting a FUSE file system and a loop device needs root"
[ -c /dev/fuse ] || skip "no /dev/fuse"
for tool in mkfs.exfat mount.exfat-fuse bindfs losetup fusermount; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done

# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

MOUNTS=()
LOOP=""
fs_cleanup() {
    local m
    for m in "${MOUNTS[@]}"; do
        umount "$m" 2>/dev/null || fusermount -u "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
    [ -z "$LOOP" ] || losetup -d "$LOOP" 2>/dev/null || true
}
trap 'rc=$?; fs_cleanup; (exit $rc); e2e_cleanup' EXIT

mkdir -p "$E2E_TMP/local" "$E2E_TMP/bind-source" "$E2E_TMP/bindfs" "$E2E_TMP/exfat"
bindfs "$E2E_TMP/bind-source" "$E2E_TMP/bindfs" || skip "bindfs could not mount (FUSE refused)"
MOUNTS+=("$E2E_TMP/bindfs")
truncate -s 2G "$E2E_TMP/exfat.img"
mkfs.exfat "$E2E_TMP/exfat.img" >/dev/null
# exfat-fuse wants a block device when run as root.
LOOP=$(losetup -f --show "$E2E_TMP/exfat.img" 2>/dev/null) || skip "no free loop device"
mount.exfat-fuse "$LOOP" "$E2E_TMP/exfat" >/dev/null 2>&1 || skip "exFAT through FUSE could not mount"
MOUNTS+=("$E2E_TMP/exfat")
[ "$(stat -f -c %T "$E2E_TMP/exfat")" = fuseblk ] || fail "the exFAT folder is not a FUSE mount"

readonly FILESYSTEMS=(local bindfs exfat)
readonly POT="Risk.pot" POTX="Big Business.potx" TEMP_TEMPLATE="Finance.potx"

# A TEMP copy of our own, larger than one chunk of the writer, so that it is streamed.
head -c $((20 << 20)) /dev/urandom >"$TEMP/$TEMP_TEMPLATE"

entries() { ls -A "$1"; }

# create FOLDER NAME: --create NAME into FOLDER, without opening; stdout and stderr kept.
create() {
    "$E2E_PROGRAM" --create "$2" --folder "$1" --no-open >"$E2E_TMP/out" 2>"$E2E_TMP/err"
}

for fs in "${FILESYSTEMS[@]}"; do
    for name in "$POT" "$POTX" "$TEMP_TEMPLATE"; do
        row="$fs, $name"
        dir="$E2E_TMP/$fs/case-${name%%.*}"
        dir=${dir// /-}
        mkdir "$dir"
        expected="$E2E_SOURCE/resources/templates/$name"
        [ "$name" != "$TEMP_TEMPLATE" ] || expected="$TEMP/$name"
        note "$row"
        if create "$dir" "$name"; then
            [ "$(cat "$E2E_TMP/out")" = "$dir/$name" ] ||
                fail "$row: stdout is '$(cat "$E2E_TMP/out")', not the path"
            cmp -s "$expected" "$dir/$name" || fail "$row: the file differs from $expected"
            [ "$(entries "$dir")" = "$name" ] || fail "$row: the folder holds: $(entries "$dir" | tr '\n' '|')"
        else
            fail "$row: exit $?: $(cat "$E2E_TMP/err")"
            continue
        fi
        # Again: the file there is the user's now and stays as it is.
        printf 'edited\n' >>"$dir/$name"
        cp "$dir/$name" "$E2E_TMP/edited"
        create "$dir" "$name" || fail "$row, again: exit $?: $(cat "$E2E_TMP/err")"
        cmp -s "$E2E_TMP/edited" "$dir/$name" || fail "$row, again: the edited file was replaced"
        [ "$(entries "$dir")" = "$name" ] || fail "$row, again: the folder holds: $(entries "$dir" | tr '\n' '|')"
    done
done

# --- signals during a long copy --------------------------------------------------------------

# A TEMP copy long enough to be caught half way on FUSE.
head -c $((512 << 20)) /dev/zero >"$TEMP/$TEMP_TEMPLATE"

something_in() { [ -n "$(entries "$1")" ]; }
# A script starts background commands with SIGINT ignored, and the program leaves an ignored
# signal alone (as under nohup); a terminal's Ctrl+C reaches a program that has it at default.
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\nexec env --default-signal=INT "%s" "$@"\n' "$E2E_PROGRAM" >"$E2E_TMP/bin/quorvane"
chmod +x "$E2E_TMP/bin/quorvane"
E2E_PROGRAM="$E2E_TMP/bin/quorvane"
ended() { ! kill -0 "$1" 2>/dev/null; }

# A write is caught under way when something appears in the folder: the temporary name on
# bindfs, the final name on exFAT. The local file system writes an unnamed file, which nothing
# can see; the unit tests cover it.
for fs in bindfs exfat; do
    for signal in TERM INT HUP; do
        row="$fs, --create, SIG$signal"
        dir="$E2E_TMP/$fs/signal-cli-$signal"
        mkdir "$dir"
        note "$row"
        "$E2E_PROGRAM" --create "$TEMP_TEMPLATE" --folder "$dir" --no-open >/dev/null 2>&1 &
        pid=$!
        if ! poll 30 something_in "$dir"; then
            fail "$row: the write never showed in the folder"
        elif ! kill -0 "$pid" 2>/dev/null; then
            fail "$row: the copy ended before the signal could reach it"
        fi
        kill -s "$signal" "$pid" 2>/dev/null || true
        poll 10 ended "$pid" || fail "$row: still running 10 s after the signal"
        status=0
        wait "$pid" || status=$?
        [ "$status" -ne 0 ] || fail "$row: exit 0 after the signal"
        [ -z "$(entries "$dir")" ] || fail "$row: left in the folder: $(entries "$dir" | tr '\n' '|')"
    done
done

# The same from the window, where the create button starts the copy.
register_standin
row_of_temp_template=10
[ "${CATALOGUE[row_of_temp_template - 1]}" = "$TEMP_TEMPLATE" ] || fail "row $row_of_temp_template is not $TEMP_TEMPLATE"
for signal in TERM INT HUP; do
    row="exfat, window, SIG$signal"
    dir="$E2E_TMP/exfat/signal-window-$signal"
    mkdir "$dir"
    note "$row"
    opened_before=$(opened_count)
    start_program
    wait_main_window
    type_folder "$dir/"
    select_row "$row_of_temp_template"
    click_create
    if ! poll 30 something_in "$dir"; then
        fail "$row: the write never showed in the folder"
    fi
    kill -s "$signal" "$E2E_APP_PID" 2>/dev/null || true
    poll 10 program_ended || fail "$row: still running 10 s after the signal"
    stop_program
    [ -z "$(entries "$dir")" ] || fail "$row: left in the folder: $(entries "$dir" | tr '\n' '|')"
    [ "$(opened_count)" -eq "$opened_before" ] || fail "$row: a file was handed to the application"
done

# --- a pulled stick, and two creates at once, on exFAT -----------------------------------------
# exFAT through FUSE can rename only by replacing and has no hard links: the final name is
# reserved empty at the end of the write, so a write cut off by SIGKILL (a pulled stick, a power
# cut) never leaves a partial file under it, and the next create leaves the whole file.
readonly WHOLE="$TEMP/$TEMP_TEMPLATE"
# The stand-in records the size of each file it is given, as it is at that moment.
cat >"$E2E_TMP/bin/standin-presentation" <<EOF
#!/bin/sh
printf '%s %s\n' "\$1" "\$(stat -c %s "\$1")" >>"$OPENED_LOG"
EOF
no_partial_file() { # ROW FILE
    if [ -s "$2" ] && ! cmp -s "$WHOLE" "$2"; then
        fail "$1: a partial file of $(stat -c %s "$2") bytes under the final name"
    fi
}
whole_and_alone() { # ROW DIR
    cmp -s "$WHOLE" "$2/$TEMP_TEMPLATE" || fail "$1: the file is not whole"
    [ "$(entries "$2")" = "$TEMP_TEMPLATE" ] || fail "$1: the folder holds: $(entries "$2" | tr '\n' '|')"
}
start_window_create() { # DIR
    start_program
    wait_main_window
    type_folder "$1/"
    select_row "$row_of_temp_template"
    click_create
}
handed_over() { [ "$(opened_count)" -gt "$1" ]; }

for how in cli window; do
    row="exfat, $how, SIGKILL"
    dir="$E2E_TMP/exfat/kill-$how"
    mkdir "$dir"
    note "$row"
    if [ "$how" = cli ]; then
        "$E2E_PROGRAM" --create "$TEMP_TEMPLATE" --folder "$dir" --no-open >/dev/null 2>&1 &
        pid=$!
    else
        start_window_create "$dir"
        pid=$E2E_APP_PID
    fi
    poll 30 something_in "$dir" || fail "$row: the write never showed in the folder"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    E2E_APP_PID=""
    no_partial_file "$row" "$dir/$TEMP_TEMPLATE"
    if create "$dir" "$TEMP_TEMPLATE"; then
        [ "$(cat "$E2E_TMP/out")" = "$dir/$TEMP_TEMPLATE" ] || fail "$row, next create: stdout is '$(cat "$E2E_TMP/out")'"
        whole_and_alone "$row, next create" "$dir"
    else
        fail "$row, next create: exit $?: $(cat "$E2E_TMP/err")"
    fi
    rm -rf "$dir" # room on the stick for the next rows
done

# A second create of the same template while the first copies: neither hands over or reports a
# partial file; both end with the whole file, which is all the folder holds.
for how in cli window; do
    row="exfat, $how, a second create during the copy"
    dir="$E2E_TMP/exfat/twice-$how"
    mkdir "$dir"
    note "$row"
    opened_before=$(opened_count)
    if [ "$how" = cli ]; then
        "$E2E_PROGRAM" --create "$TEMP_TEMPLATE" --folder "$dir" --no-open >"$E2E_TMP/first" 2>&1 &
        pid=$!
    else
        start_window_create "$dir"
    fi
    poll 30 something_in "$dir" || fail "$row: the first write never showed in the folder"
    if create "$dir" "$TEMP_TEMPLATE"; then
        [ "$(cat "$E2E_TMP/out")" = "$dir/$TEMP_TEMPLATE" ] || fail "$row: stdout is '$(cat "$E2E_TMP/out")'"
        cmp -s "$WHOLE" "$dir/$TEMP_TEMPLATE" || fail "$row: the second create ended before the file was whole"
    else
        fail "$row: the second create: exit $?: $(cat "$E2E_TMP/err")"
    fi
    if [ "$how" = cli ]; then
        status=0
        wait "$pid" || status=$?
        [ "$status" -eq 0 ] || fail "$row: the first create: exit $status: $(cat "$E2E_TMP/first")"
    else
        poll 120 handed_over "$opened_before" || fail "$row: the window never handed the file over"
        [ "$(tail -n 1 "$OPENED_LOG")" = "$dir/$TEMP_TEMPLATE $(stat -c %s "$WHOLE")" ] ||
            fail "$row: the application was given: $(tail -n 1 "$OPENED_LOG")"
        stop_program
    fi
    whole_and_alone "$row" "$dir"
    rm -rf "$dir"
done

finish
