#!/usr/bin/env bash
# Start-up time and peak memory of the program against bench/minimal_window (the same controls,
# nothing else), run alternately N times each in one X server, measured from outside by
# bench/showtime: exec -> window mapped, exec -> first paint, CPU time used until that paint,
# VmHWM 0.5 s after it. Medians of each.
#
#   bench/startup.sh [build dir=build] [N=20]
#
# Runs under its own Xvfb (-noreset: a server reset between runs would refuse the next start)
# unless RUN_ON_DISPLAY=1. HOME and the XDG folders are temporary, with a
# stand-in presentation application and web browser registered, so no user settings are touched,
# the start-up probe passes and the one-in-a-hundred home page opens nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-20}"

if [ "${RUN_ON_DISPLAY:-0}" != 1 ]; then
  exec env RUN_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$build" "$runs"
fi

for f in src/quorvane bench/minimal_window bench/showtime; do
  [ -x "$build/$f" ] || { echo "startup.sh: $build/$f is not built" >&2; exit 1; }
done

# HOME_PARENT=/dev/shm keeps the settings file off the disk, to see what its flushes cost.
home="$(mktemp -d "${HOME_PARENT:-${TMPDIR:-/tmp}}/startup.XXXXXX")"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_RUNTIME_DIR" "$home/Desktop"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_DATA_HOME/applications/bench-standin.desktop" <<'DESKTOP'
[Desktop Entry]
Type=Application
Name=Benchmark stand-in
Exec=true %U
MimeType=application/vnd.ms-powerpoint;application/vnd.openxmlformats-officedocument.presentationml.template;x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
DESKTOP
cat >"$XDG_CONFIG_HOME/mimeapps.list" <<'MIME'
[Default Applications]
application/vnd.ms-powerpoint=bench-standin.desktop
application/vnd.openxmlformats-officedocument.presentationml.template=bench-standin.desktop
x-scheme-handler/http=bench-standin.desktop
x-scheme-handler/https=bench-standin.desktop
MIME

log="$(mktemp)"
measure() { # label title-prefix program
  local out
  for attempt in 1 2 3; do
    if out="$("$build/bench/showtime" --title "$2" "$3" 2>"$log.err")"; then
      echo "$1 $out" >>"$log"
      return
    fi
    echo "startup.sh: $1 failed (attempt $attempt): $(cat "$log.err")" >&2
  done
  exit 1
}

# One unrecorded start of each fills the page cache; then the two alternate, each one first in
# every other round.
"$build/bench/showtime" "$build/bench/minimal_window" >/dev/null
"$build/bench/showtime" "$build/src/quorvane" >/dev/null
for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then
    measure minimal "Minimal window" "$build/bench/minimal_window"
    measure quorvane "Quorvane Talsive" "$build/src/quorvane"
  else
    measure quorvane "Quorvane Talsive" "$build/src/quorvane"
    measure minimal "Minimal window" "$build/bench/minimal_window"
  fi
done

median() { # label field
  grep "^$1 " "$log" | tr ' ' '\n' | sed -n "s/^$2=//p" | sort -n |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
echo "runs: $runs of each, alternating; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %10s %10s %10s %10s\n' program map_ms paint_ms cpu_ms hwm_kb
for p in quorvane minimal; do
  printf '%-10s %10s %10s %10s %10s\n' "$p" "$(median "$p" map_ms)" "$(median "$p" paint_ms)" \
    "$(median "$p" cpu_ms)" "$(median "$p" hwm_kb)"
done
awk -v qm="$(median quorvane map_ms)" -v mm="$(median minimal map_ms)" \
    -v qp="$(median quorvane paint_ms)" -v mp="$(median minimal paint_ms)" \
    -v qc="$(median quorvane cpu_ms)" -v mc="$(median minimal cpu_ms)" \
    -v qh="$(median quorvane hwm_kb)" -v mh="$(median minimal hwm_kb)" 'BEGIN {
  printf "ratios (program / minimal): mapped %.2f, first paint %.2f, CPU time %.2f\n",
    qm / mm, qp / mp, qc / mc
  printf "extra peak memory (VmHWM): %.1f MB\n", (qh - mh) / 1024 }'
if [ -n "${STARTUP_LOG:-}" ]; then cp "$log" "$STARTUP_LOG"; fi
rm -f "$log" "$log.err"
