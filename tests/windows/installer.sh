#!/usr/bin/env bash
# One installer kind under Wine, in a fresh prefix, as an administrator deploys it: a silent install
# puts the program, its cursor, Qt, Qt's translations, the MinGW runtime and a Start-menu entry in
# place, with one entry in Apps & features; the installed program starts on its own (no search
# path to the build tree) and creates a presentation; a silent install of a newer version over it
# leaves one entry, the newer version's files and the user's settings; a silent uninstall then
# leaves nothing behind, the settings included.
# Usage: installer.sh nsis|msi OLDER_PACKAGE NEWER_PACKAGE NEWER_VERSION OPENER.exe
#   NEWER_PACKAGE: the same program packaged under NEWER_VERSION, with bin/newer-version.txt
#   added (tests/windows/newer-packages.sh)
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"
kind=$1 older=$2 newer=$3 newer_version=$4 opener=$5
for package in "$older" "$newer"; do
    [ -f "$package" ] || { echo "FAIL: no package at $package (scripts/build-windows makes it)" >&2; exit 1; }
done

make_prefix
fixtures="$WINEPREFIX/drive_c/quorvane-tests"
mkdir -p "$fixtures"
cp "$opener" "$older" "$newer" "$fixtures/"
older_win="C:\\quorvane-tests\\$(basename "$older")"
newer_win="C:\\quorvane-tests\\$(basename "$newer")"
register_opener 'C:\quorvane-tests\opener.exe'

install_win='C:\Program Files\Quorvane'
install_dir=$(unix_path "$install_win")
program_win="$install_win\\bin\\quorvane.exe"

# install PACKAGE_WIN: silently, as an administrator's deployment does.
install_package() {
    case $kind in
    nsis) wine "$1" /S ;;
    msi) wine msiexec /i "$1" /qn ;;
    esac >>"$W_TMP/program.log" 2>&1 || fail "installing $1 failed"
    # The NSIS uninstaller an upgrade runs, and msiexec's own processes, finish too.
    wineserver -w
}

# The files every installation has, whichever version.
check_files() {
    local f
    for f in bin/quorvane.exe bin/HAND-M.CUR bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll \
        bin/platforms/qwindows.dll bin/imageformats/qjpeg.dll bin/imageformats/qico.dll \
        bin/libstdc++-6.dll bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll \
        bin/translations/qtbase_de.qm bin/translations/qtbase_fr.qm \
        bin/translations/qtbase_es.qm bin/translations/qtbase_it.qm \
        bin/translations/qtbase_pt_BR.qm; do
        [ -f "$install_dir/$f" ] || fail "$install_win\\${f//\//\\} is missing"
    done
    if [ "$kind" = nsis ]; then
        [ -f "$install_dir/Uninstall.exe" ] || fail "$install_win\\Uninstall.exe is missing"
    fi
    local shortcuts
    shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' -print 2>/dev/null)
    grep -q "$MAIN_TITLE.lnk" <<<"$shortcuts" ||
        fail "no Start-menu entry for the program (found: ${shortcuts:-none})"
}

# check_one_entry VERSION: Apps & features lists the program once, at that version.
check_one_entry() {
    local entries
    entries=$(uninstall_entries)
    if [ "$(grep -c . <<<"$entries")" -ne 1 ]; then
        fail "Apps & features lists the program $(grep -c . <<<"$entries") times: $entries"
        return
    fi
    local shown
    shown=$(reg_value "$entries" DisplayVersion)
    [ "$shown" = "$1" ] || fail "Apps & features shows version '$shown', not $1"
}

note "$kind: silent install"
install_package "$older_win"
check_files
older_version=$(sed -n 's/.*quorvane-\(.*\)-win64\.[a-z]*$/\1/p' <<<"$older")
check_one_entry "$older_version"

note "the installed program starts"
start_program "$program_win"
if poll 60 window_shown "$MAIN_TITLE"; then
    shot "$kind-installed-window"
else
    fail "the installed program showed no window"
fi
stop_program
# The program keeps the folder it writes into: that setting is what the upgrade must keep.
settings_folder=$(reg_value "$SETTINGS_KEY" "Output Folder")
[ -n "$settings_folder" ] || fail "the program wrote no settings to $SETTINGS_KEY"

note "the installed program creates a presentation, opened by the application for its type"
name="Business District.pot"
wine "$program_win" --create "$name" --folder 'C:\quorvane-tests' >>"$W_TMP/program.log" 2>&1 ||
    fail "quorvane --create failed: $(tail -n 3 "$W_TMP/program.log")"
wineserver -w
[ -f "$fixtures/$name" ] || fail "the installed program did not write $name"
grep -qF "C:\\quorvane-tests\\$name" "$fixtures/opened.log" 2>/dev/null ||
    fail "the application was not asked to open $name"

note "the installed program's Qt speaks German under a German locale"
# Qt's own command-line texts (the usage lines of --help; the errors are the program's own words)
# come from the installed translations\qtbase_de.qm.
german=$(LC_ALL=de_DE.UTF-8 wine "$program_win" --help 2>&1 |
    tr -d '\r' || true)
grep -q "^Optionen:" <<<"$german" ||
    fail "no German from Qt's translations: $german"

note "$kind: silent install of $newer_version over it"
install_package "$newer_win"
check_files
check_one_entry "$newer_version"
[ "$(tr -d '\r\n' <"$install_dir/bin/newer-version.txt" 2>/dev/null)" = "$newer_version" ] ||
    fail "the newer version's files are not in place (no bin\\newer-version.txt)"
kept=$(reg_value "$SETTINGS_KEY" "Output Folder")
[ "$kept" = "$settings_folder" ] ||
    fail "the user's settings were not kept: Output Folder is '$kept', was '$settings_folder'"

note "the upgraded program starts"
start_program "$program_win"
poll 60 window_shown "$MAIN_TITLE" || fail "the upgraded program showed no window"
stop_program
wineserver -w

note "$kind: silent uninstall"
case $kind in
nsis)
    wine "$install_win\\Uninstall.exe" /S >>"$W_TMP/program.log" 2>&1 || fail "the uninstaller failed"
    ;;
msi)
    wine msiexec /x "$newer_win" /qn >>"$W_TMP/program.log" 2>&1 || fail "msiexec /x failed"
    ;;
esac
# The NSIS uninstaller goes on from a copy of itself in TEMP; wait for that one too.
wineserver -w
[ ! -e "$install_dir" ] || fail "$install_win is still there: $(cd "$install_dir" && find . | head)"
shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname '*quorvane*' -print 2>/dev/null)
[ -z "$shortcuts" ] || fail "Start-menu entries are left: $shortcuts"
[ -z "$(uninstall_entries)" ] || fail "Apps & features still lists the program: $(uninstall_entries)"
for key in 'HKLM\Software\Kestravon' 'HKCU\Software\Kestravon' "$SETTINGS_KEY"; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the registry key $key is left"
done
finish
