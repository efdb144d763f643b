#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix: a silent install puts the program, its cursor, Qt,
# the MinGW runtime and a Start-menu entry in place; the installed program starts on its own
# (no search path to the build tree); a silent uninstall leaves nothing behind.
# Usage: installer.sh INSTALLER.exe COMSERVER.exe
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"
installer=$1 comserver=$2
[ -f "$installer" ] || { echo "FAIL: no installer at $installer (cpack -G NSIS makes it)" >&2; exit 1; }

make_prefix
mkdir -p "$WINEPREFIX/drive_c/quorvane-tests"
cp "$comserver" "$WINEPREFIX/drive_c/quorvane-tests/"
register_com_server 'C:\quorvane-tests\comserver.exe'

note "silent install"
install_win='C:\Program Files\Quorvane'
install_dir=$(unix_path "$install_win")
wine "$installer" /S >>"$W_TMP/program.log" 2>&1 || fail "the installer failed"
wineserver -w
for f in bin/quorvane.exe bin/HAND-M.CUR bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
    bin/platforms/qwindows.dll bin/imageformats/qjpeg.dll bin/imageformats/qico.dll \
    bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll Uninstall.exe; do
    [ -f "$install_dir/$f" ] || fail "$install_win\\${f//\//\\} is missing"
done
shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' -print 2>/dev/null)
grep -q "Quorvane Talsive Grendol Moquet Ossely Vantrice.lnk" <<<"$shortcuts" ||
    fail "no Start-menu entry for the program (found: ${shortcuts:-none})"

note "the installed program starts"
start_program "$install_win\\bin\\quorvane.exe"
if poll 60 window_shown "$MAIN_TITLE"; then
    shot "installed-window"
else
    fail "the installed program showed no window"
fi
stop_program
wineserver -w

note "silent uninstall"
wine "$install_win\\Uninstall.exe" /S >>"$W_TMP/program.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller goes on from a copy of itself in TEMP; wait for that one too.
wineserver -w
[ ! -e "$install_dir" ] || fail "$install_win is still there: $(cd "$install_dir" && find . | head)"
shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname '*quorvane*' -print 2>/dev/null)
[ -z "$shortcuts" ] || fail "Start-menu entries are left: $shortcuts"
for key in 'HKLM\Software\Kestravon' "$SETTINGS_KEY" \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the registry key $key is left"
done
finish
