#!/usr/bin/env bash
# Time and peak memory of `quorvane --create … --no-open` on the local file system, a bindfs
# mount and exFAT through FUSE, for the largest embedded template and for a TEMP copy of SIZE MiB,
# with `cp` followed by `sync -f` of the copy as the reference, and on exFAT what reserving the
# final name adds to a write. Needs root (the mounts).
# Usage: bench/filesystems.sh [build dir=build] [SIZE=512] [N=5]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
size=${2:-512}
runs=${3:-5}
program="$build/src/quorvane"
[ "$(id -u)" -eq 0 ] || { echo "needs root for the mounts" >&2; exit 1; }

work=$(mktemp -d)
loop=""
cleanup() {
    umount "$work/bindfs" 2>/dev/null || true
    umount "$work/exfat" 2>/dev/null || true
    [ -z "$loop" ] || losetup -d "$loop" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/local" "$work/bind-source" "$work/bindfs" "$work/exfat" "$work/temp"
bindfs "$work/bind-source" "$work/bindfs"
truncate -s $(((size + 256) << 20)) "$work/exfat.img"
mkfs.exfat "$work/exfat.img" >/dev/null
loop=$(losetup -f --show "$work/exfat.img")
mount.exfat-fuse "$loop" "$work/exfat" >/dev/null 2>&1
head -c $((size << 20)) /dev/urandom >"$work/temp/Finance.potx"
export TEMP="$work/temp"

median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# measure LABEL COMMAND...: N runs into an emptied folder; prints the medians of the wall-clock
# time and of the peak resident memory.
measure() {
    local label=$1 fs=$2
    shift 2
    local times=() peaks=() i line
    for ((i = 0; i < runs; i++)); do
        rm -rf "${work:?}/$fs/out"
        mkdir "$work/$fs/out"
        sync
        line=$(/usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1)
        times+=("${line% *}")
        peaks+=("${line#* }")
    done
    printf '%-8s %-34s %8s s %8s kB\n' "$fs" "$label" \
        "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${peaks[@]}" | median)"
}

printf '%-8s %-34s %10s %11s\n' "fs" "what" "time" "peak RSS"
for fs in local bindfs exfat; do
    out="$work/$fs/out"
    measure "Weathered Book.pot (embedded)" "$fs" \
        "$program" --create "Weathered Book.pot" --folder "$out" --no-open
    measure "Finance.potx, $size MiB TEMP copy" "$fs" \
        "$program" --create Finance.potx --folder "$out" --no-open
    # shellcheck disable=SC2016  # expanded by the inner shell
    measure "cp + sync -f, $size MiB" "$fs" \
        sh -c 'cp "$1" "$2" && sync -f "$2"' - "$TEMP/Finance.potx" "$out/Finance.potx"
done

# What the reservation adds on exFAT (where a rename can only replace): creating the final name
# empty and renaming the whole file onto it, per write, measured on empty files.
python3 - "$work/exfat/out" <<'PY'
import os, sys, time
folder, n = sys.argv[1], 1000
os.makedirs(folder, exist_ok=True)
start = time.perf_counter()
for i in range(n):
    temporary, final = os.path.join(folder, ".~qv%05d" % i), os.path.join(folder, "r%05d" % i)
    os.close(os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666))
    os.close(os.open(final, os.O_RDONLY | os.O_CREAT | os.O_EXCL, 0o666))
    os.rename(temporary, final)
with_reservation = (time.perf_counter() - start) / n
start = time.perf_counter()
for i in range(n):
    temporary, final = os.path.join(folder, ".~qw%05d" % i), os.path.join(folder, "s%05d" % i)
    os.close(os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666))
    os.rename(temporary, final)
without = (time.perf_counter() - start) / n
print("exfat    the reservation (create + rename onto it): %.0f µs per write "
      "(%.0f µs with, %.0f µs without)" % ((with_reservation - without) * 1e6,
                                          with_reservation * 1e6, without * 1e6))
PY
