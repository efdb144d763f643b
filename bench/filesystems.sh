#!/usr/bin/env bash
# Time and peak memory of `quorvane --create … --no-open` on the local file system, a bindfs
# mount and exFAT through FUSE, for the largest embedded template and for a TEMP copy of SIZE MiB,
# with `cp` followed by `sync -f` of the copy as the reference. Needs root (the mounts).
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
