#!/usr/bin/env bash
# The window on common screens, each case under an X server of its own size and scale: where the
# screen cannot hold the window at that scale it is made to fit, lies wholly on the screen, and the
# create button at its bottom can be scrolled to and pressed with the mouse; where the screen holds
# it, it is 568x680, centred.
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
        echo "=== a ${w}x${h} screen scaled $scale"
        E2E_SCREEN_CASE="$screen_case" E2E_ANY_SCREEN=1 E2E_OWN_X=1 QT_SCALE_FACTOR="$scale" \
            xvfb-run -a -s "-screen 0 ${w}x${h}x24 -nolisten tcp -noreset" bash "$0" "$@" ||
            failed=1
    done
    exit "$failed"
fi

source "$(dirname "$0")/lib.sh" "$@"
read -r SCREEN_W SCREEN_H SCALE FITS <<<"$E2E_SCREEN_CASE"
# Device-independent pixels to the screen's.
px() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", v * s + 0.5 }'; }

register_standin
start_program
wait_main_window
shot "window"
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
note "the window is ${WIDTH}x${HEIGHT} at $X,$Y on the ${SCREEN_W}x${SCREEN_H} screen"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$SCREEN_W" ] &&
    [ $((Y + HEIGHT)) -le "$SCREEN_H" ] || fail "the window is not wholly on the screen"

if [ "$FITS" = yes ]; then
    [ "${WIDTH}x${HEIGHT}" = "568x680" ] || fail "the window is ${WIDTH}x${HEIGHT}, not 568x680"
    [ $((X - (SCREEN_W - WIDTH) / 2)) -ge -1 ] && [ $((X - (SCREEN_W - WIDTH) / 2)) -le 1 ] &&
        [ $((Y - (SCREEN_H - HEIGHT) / 2)) -ge -1 ] && [ $((Y - (SCREEN_H - HEIGHT) / 2)) -le 1 ] ||
        fail "the window is not centred"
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
