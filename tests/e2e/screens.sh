#!/usr/bin/env bash
# The window on common screens, each case under an X server of its own size and scale, once bare
# and once under a reparenting window manager (openbox): where the screen cannot hold the window at
# that scale it is made to fit, lies wholly on the screen with its frame (the title bar included),
# and the create button at its bottom can be scrolled to and pressed with the mouse; where the
# screen holds it, it is 568x680, its frame centred.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh

# Screen width, height, scale factor, and whether the window fits unchanged.
cases=(
    "1366 768 1.25 no"
    "1920 1080 2 no"
    "1280 1024 1 yes"
)

if [ -z "${E2E_SCREEN_CASE:-}" ]; then
    set -euo pipefail
    failed=0
    for screen_case in "${cases[@]}"; do
        read -r w h scale _ <<<"$screen_case"
        for wm in none openbox; do
            echo "=== a ${w}x${h} screen scaled $scale, window manager: $wm"
            E2E_SCREEN_CASE="$screen_case $wm" E2E_ANY_SCREEN=1 E2E_OWN_X=1 \
                QT_SCALE_FACTOR="$scale" \
                xvfb-run -a -s "-screen 0 ${w}x${h}x24 -nolisten tcp -noreset" bash "$0" "$@" ||
                failed=1
        done
    done
    exit "$failed"
fi

source "$(dirname "$0")/lib.sh" "$@"
read -r SCREEN_W SCREEN_H SCALE FITS WM <<<"$E2E_SCREEN_CASE"
# Device-independent pixels to the screen's.
px() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", v * s + 0.5 }'; }

if [ "$WM" = openbox ]; then
    command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    trap 'rc=$?; kill "$WM_PID" 2>/dev/null || true; (exit $rc); e2e_cleanup' EXIT
    wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 10 wm_up || { echo "FAIL: openbox did not start" >&2; exit 1; }
fi

register_standin
start_program
wait_main_window
shot "window"
# The frame: the window and the borders and title bar the window manager draws around it.
frame_extents() { xprop -id "$MAIN" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
left=0 right=0 top=0 bottom=0
if [ "$WM" = openbox ]; then
    poll 10 frame_extents || fail "the window manager gave the window no frame"
    IFS=', ' read -r left right top bottom < <(xprop -id "$MAIN" _NET_FRAME_EXTENTS | sed 's/.*= //')
    # Placed once mapped: the program may still move the window to fit its frame.
    sleep 1
fi
# xwininfo, as xdotool counts a reparented window's position from its frame's twice.
info=$(xwininfo -id "$MAIN")
X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
frame_x=$((X - left)) frame_y=$((Y - top))
frame_w=$((WIDTH + left + right)) frame_h=$((HEIGHT + top + bottom))
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA 2>/dev/null |
    sed -n 's/.*= //p' | tr -d ',' | awk '{ print $1, $2, $3, $4 }') || true
[ -n "${area_w:-}" ] || { area_x=0 area_y=0 area_w=$SCREEN_W area_h=$SCREEN_H; }
note "the window is ${WIDTH}x${HEIGHT} at $X,$Y; its frame ${frame_w}x${frame_h} at" \
    "$frame_x,$frame_y in the work area ${area_w}x${area_h} at $area_x,$area_y"
[ "$frame_x" -ge "$area_x" ] && [ "$frame_y" -ge "$area_y" ] &&
    [ $((frame_x + frame_w)) -le $((area_x + area_w)) ] &&
    [ $((frame_y + frame_h)) -le $((area_y + area_h)) ] ||
    fail "the window and its frame are not wholly in the work area"

if [ "$FITS" = yes ]; then
    [ "${WIDTH}x${HEIGHT}" = "568x680" ] || fail "the window is ${WIDTH}x${HEIGHT}, not 568x680"
    off_x=$((frame_x - area_x - (area_w - frame_w) / 2))
    off_y=$((frame_y - area_y - (area_h - frame_h) / 2))
    [ "$off_x" -ge -1 ] && [ "$off_x" -le 1 ] && [ "$off_y" -ge -1 ] && [ "$off_y" -le 1 ] ||
        fail "the window's frame is not centred (off by $off_x,$off_y)"
    create_x=$CREATE_X create_y=$CREATE_Y
else
    [ "$HEIGHT" -lt "$(px 680)" ] || fail "the window is as tall as on a large screen"
    # Scrolled to the end, the button sits at the bottom of the window, as in a large one.
    xdotool mousemove --window "$MAIN" "$(px 284)" $((HEIGHT / 2))
    xdotool click --repeat 20 --delay 20 5
    create_x=$(px 284) create_y=$((HEIGHT - $(px $((680 - CREATE_Y)))))
    shot "scrolled"
fi

note "press the create button with the mouse"
xdotool mousemove --window "$MAIN" "$create_x" "$create_y" click 1
opened_once() { [ "$(opened_count)" -ge 1 ]; }
poll 10 opened_once || fail "pressing the create button opened nothing"
[ -f "$DESK/Big Business.potx" ] || fail "the create button wrote no Big Business.potx"
dismiss_error_dialogs

finish
