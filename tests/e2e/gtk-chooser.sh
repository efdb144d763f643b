#!/usr/bin/env bash
# The desktop's own folder picker: under GNOME, with Qt's GTK theme plugin installed, "..." opens
# GTK's chooser, in folder mode, titled as the program asks and at the field's folder; the folder
# chosen in it reaches the field and the settings, as with Qt's picker. The window keeps its look.
# Where the environment asks for a language the program has no translation for, the chooser too is
# English and left to right: the screen speaks one language.
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"

plugin=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -1)
if [ -z "$plugin" ]; then
    echo "Qt's GTK theme plugin is not installed (qt6-gtk-platformtheme): nothing to test" >&2
    exit 77
fi

register_standin

# The window without the desktop's theme, for comparing its look with it.
start_program
wait_main_window
import -window "$MAIN" "$SHOTS/window-plain.png" 2>/dev/null
stop_program

export XDG_CURRENT_DESKTOP=GNOME
# GTK keeps its settings in dconf, reached over a session bus this test does not run.
export GSETTINGS_BACKEND=memory
start_program
wait_main_window
import -window "$MAIN" "$SHOTS/window-gnome.png" 2>/dev/null
changed=$(compare -metric AE "$SHOTS/window-plain.png" "$SHOTS/window-gnome.png" \
    "$SHOTS/window-difference.png" 2>&1 || true)
[ "${changed%% *}" -le 100 ] 2>/dev/null ||
    fail "the window looks different under GNOME's theme ($changed pixels differ)"

start="$E2E_TMP/start folder"
mkdir -p "$start"
type_folder "$start"
field_shows "$start" || fail "the field shows '$FIELD_TEXT', not '$start'"

# GTK's chooser is a window of GTK's, whose class is the program's name capitalised; Qt's picker
# would carry the program's name as Qt gives it.
gtk_chooser_shown() {
    local id
    for id in $(windows_named "$BROWSE_TITLE"); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"Quorvane"$' && return 0
    done
    return 1
}
open_chooser() {
    click_at "$BROWSE_X" "$BROWSE_Y"
    poll 10 gtk_chooser_shown
}
focus_chooser() {
    CHOOSER=$(first_window "$BROWSE_TITLE")
    xdotool mousemove --window "$CHOOSER" 20 20
    xdotool windowfocus --sync "$CHOOSER" 2>/dev/null || true
    sleep 0.5
}

note "the chooser opens at the field's folder, in folder mode: Open takes that folder"
if open_chooser; then
    shot "chooser-open"
    focus_chooser
    import -window "$CHOOSER" "$SHOTS/chooser-english.png" 2>/dev/null
    # In folder mode Open with nothing selected answers the folder shown; in file mode it would
    # stay open.
    xdotool key --window "$CHOOSER" Return
    poll 5 window_gone "$BROWSE_TITLE" || fail "Open did not take the folder the chooser opened at"
else
    fail "no GTK chooser titled '$BROWSE_TITLE' appeared"
    windows_named "$BROWSE_TITLE" | while read -r id; do xprop -id "$id" WM_CLASS >&2; done
fi
dismiss_error_dialogs
field_shows "$start/" || fail "after Open, the field shows '$FIELD_TEXT', not '$start/'"

note "a folder typed into the chooser's location (Ctrl+L) reaches the field and the settings"
picked="$E2E_TMP/picked folder"
mkdir -p "$picked"
if open_chooser; then
    focus_chooser
    xdotool key --window "$CHOOSER" ctrl+l
    sleep 0.3
    xdotool type --delay 15 -- "$picked"
    shot "chooser-typed"
    xdotool key Return
    poll 5 window_gone "$BROWSE_TITLE" || { xdotool key Return; poll 5 window_gone "$BROWSE_TITLE"; } ||
        fail "the GTK chooser did not accept '$picked'"
else
    fail "no GTK chooser titled '$BROWSE_TITLE' appeared the second time"
fi
dismiss_error_dialogs
shot "picked"
field_shows "$picked/" || fail "after choosing, the field shows '$FIELD_TEXT', not '$picked/'"
[ "$(setting_value "Output Folder")" = "$picked/" ] ||
    fail "Output Folder is '$(setting_value "Output Folder")', not '$picked/'"
[ "$(setting_value LastFolderDot)" = "$picked" ] ||
    fail "LastFolderDot is '$(setting_value LastFolderDot)', not '$picked'"

note "a language the program has no translation for: the chooser is English, left to right, too"
# GNU gettext, which GTK reads its texts and direction through, takes LANGUAGE under C.UTF-8.
stop_program
export LANGUAGE=ar
start_program
unset LANGUAGE
wait_main_window
type_folder "$start"
if open_chooser; then
    focus_chooser
    shot "chooser-arabic-asked"
    chooser_shot() { import -window "$CHOOSER" "$SHOTS/$1.png" 2>/dev/null; }
    chooser_shot chooser-arabic-asked-window
    # The same chooser but for the folder it shows (the one picked last): a few thousand pixels; in
    # Arabic, right to left, most of them.
    changed=$(compare -metric AE "$SHOTS/chooser-english.png" \
        "$SHOTS/chooser-arabic-asked-window.png" "$SHOTS/chooser-difference.png" 2>&1 || true)
    note "$changed pixels differ from the English chooser"
    [ "${changed%% *}" -le 20000 ] 2>/dev/null ||
        fail "the chooser speaks another language or runs right to left ($changed pixels differ)"
    xdotool key --window "$CHOOSER" Escape
    poll 5 window_gone "$BROWSE_TITLE" || fail "Escape did not close the chooser"
else
    fail "no GTK chooser titled '$BROWSE_TITLE' appeared under LANGUAGE=ar"
fi

finish
