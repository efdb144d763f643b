#!/usr/bin/env bash
# One installer kind under Wine, in a fresh prefix, as an administrator deploys it: a silent install
# into a folder of the administrator's choice puts the program, its cursor, Qt, Qt's translations,
# the MinGW runtime and the Start-menu folder in place, with one complete entry in Apps & features;
# the installed program starts on its own (no search path to the build tree) and creates a
# presentation; a silent install of a newer version, given no folder, goes into the same folder and
# leaves one entry, the newer version's quorvane.exe (its version information says so), signed,
# and the user's settings; a silent removal then leaves nothing behind (the NSIS uninstaller also
# removes the settings of the account that runs it; the MSI package leaves users' settings alone).
# Last, the other kind's installer installs and this kind's refuses to install beside it.
# Usage: installer.sh nsis|msi OLDER_PACKAGE NEWER_PACKAGE NEWER_VERSION OPENER.exe OTHER_KIND_PACKAGE
#   NEWER_PACKAGE: the program with quorvane.exe of NEWER_VERSION, packaged under NEWER_VERSION
#   with bin/newer-version.txt added, signed with the certificate in certificate/ beside it
#   (tests/windows/newer-packages.sh)
# shellcheck disable=SC2317  # helpers defined here are called through poll
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh" "$@"
kind=$1 older=$2 newer=$3 newer_version=$4 opener=$5 other_kind=$6
for package in "$older" "$newer" "$other_kind"; do
    [ -f "$package" ] || { echo "FAIL: no package at $package (scripts/build-windows makes it)" >&2; exit 1; }
done
certificate="$(dirname "$newer")/certificate/certificate.pem"

make_prefix
fixtures="$WINEPREFIX/drive_c/quorvane-tests"
mkdir -p "$fixtures"
cp "$opener" "$older" "$newer" "$other_kind" "$fixtures/"
older_win="C:\\quorvane-tests\\$(basename "$older")"
newer_win="C:\\quorvane-tests\\$(basename "$newer")"
other_kind_win="C:\\quorvane-tests\\$(basename "$other_kind")"
register_opener 'C:\quorvane-tests\opener.exe'

# Not the default folder: the upgrade and the removal have to find it on their own.
install_win='C:\Apps\QuorvaneDesk'
install_dir=$(unix_path "$install_win")
default_dir=$(unix_path 'C:\Program Files\Quorvane')
program_win="$install_win\\bin\\quorvane.exe"

# run_installer KIND PACKAGE_WIN [FOLDER_WIN]: silently, as an administrator's deployment does;
# its exit code is the installer's.
run_installer() {
    local status=0
    case $1 in
    nsis) wine "$2" /S ${3:+"/D=$3"} ;;
    msi) wine msiexec /i "$2" /qn ${3:+"INSTALLDIR=$3"} ;;
    esac >>"$W_TMP/program.log" 2>&1 || status=$?
    # The NSIS uninstaller an upgrade runs, and msiexec's own processes, finish too.
    wineserver -w
    return "$status"
}
install_package() { run_installer "$kind" "$@" || fail "installing $1 failed"; }

# file_version FILE: the fixed file version of a Windows executable's version information.
file_version() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no version information")
ms, ls = struct.unpack_from("<II", data, at + 8)
print("%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF))
PY
}

# reg_data KEY NAME: "TYPE DATA" of a value, or nothing.
reg_data() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p"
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
    # Both installers: a Start-menu folder named after the product, with the program and its
    # removal in it.
    local shortcuts entry
    shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' -print 2>/dev/null)
    for entry in "$MAIN_TITLE/$MAIN_TITLE.lnk" "$MAIN_TITLE/Uninstall.lnk"; do
        grep -qF "/$entry" <<<"$shortcuts" ||
            fail "no Start-menu entry $entry (found: ${shortcuts:-none})"
    done
    [ ! -e "$default_dir" ] || fail "files went to the default folder, not to $install_win"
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
    # What an administrator's tools read: the folder, the help link and, for NSIS, what Windows
    # reads as DWORDs and the line that removes it silently.
    local location pair name
    location=$(reg_value "$entries" InstallLocation)
    location=${location%\\}
    [ "${location,,}" = "${install_win,,}" ] ||
        fail "Apps & features: InstallLocation is '$location', not $install_win"
    [ -n "$(reg_value "$entries" HelpLink)" ] || fail "Apps & features: no HelpLink"
    [ "$kind" = nsis ] || return 0
    for pair in "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1"; do
        name=${pair%% *}
        [ "$(reg_data "$entries" "$name")" = "${pair#* }" ] ||
            fail "Apps & features: $name is '$(reg_data "$entries" "$name")', not ${pair#* }"
    done
    [ "$(reg_value "$entries" QuietUninstallString)" = "\"$install_win\\Uninstall.exe\" /S" ] ||
        fail "Apps & features: QuietUninstallString is '$(reg_value "$entries" QuietUninstallString)'"
    [[ "$(reg_data "$entries" EstimatedSize)" =~ ^REG_DWORD\ 0x[0-9a-f]{4,}$ ]] ||
        fail "Apps & features: EstimatedSize is '$(reg_data "$entries" EstimatedSize)'"
}

note "$kind: silent install into $install_win"
install_package "$older_win" "$install_win"
check_files
older_version=$(sed -n 's/.*quorvane-\(.*\)-win64\.[a-z]*$/\1/p' <<<"$older")
check_one_entry "$older_version"

note "the installed program starts"
if start_awaiting_window 60 "$MAIN_TITLE" "$program_win"; then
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

note "$kind: silent install of $newer_version over it, no folder given"
install_package "$newer_win"
check_files
check_one_entry "$newer_version"
[ "$(tr -d '\r\n' <"$install_dir/bin/newer-version.txt" 2>/dev/null)" = "$newer_version" ] ||
    fail "the newer version's files are not in place (no bin\\newer-version.txt)"
shown=$(file_version "$install_dir/bin/quorvane.exe" 2>&1)
[ "$shown" = "$newer_version.0" ] || fail "quorvane.exe in place is version $shown, not $newer_version.0"
# The newer packages are signed; so is what they install, the uninstaller NSIS writes included.
signed=("$install_dir/bin/quorvane.exe" "$install_dir/bin/Qt6Core.dll")
[ "$kind" = msi ] || signed+=("$install_dir/Uninstall.exe")
for file in "${signed[@]}"; do
    osslsigncode verify -CAfile "$certificate" -in "$file" >"$W_TMP/verify.log" 2>&1 ||
        fail "$(basename "$file") as installed has no valid signature: $(tail -n 2 "$W_TMP/verify.log")"
done
kept=$(reg_value "$SETTINGS_KEY" "Output Folder")
[ "$kept" = "$settings_folder" ] ||
    fail "the user's settings were not kept: Output Folder is '$kept', was '$settings_folder'"

note "the upgraded program starts"
start_awaiting_window 60 "$MAIN_TITLE" "$program_win" || fail "the upgraded program showed no window"
stop_program
wineserver -w

note "$kind: silent uninstall"
case $kind in
nsis)
    wine "$install_win\\Uninstall.exe" /S >>"$W_TMP/program.log" 2>&1 || fail "the uninstaller failed"
    ;;
msi)
    # By product code, as Apps & features does: no package and no folder given.
    product_code=$(uninstall_entries)
    product_code=${product_code##*\\}
    wine msiexec /x "$product_code" /qn >>"$W_TMP/program.log" 2>&1 || fail "msiexec /x failed"
    ;;
esac
# The NSIS uninstaller goes on from a copy of itself in TEMP; wait for that one too.
wineserver -w
[ ! -e "$install_dir" ] || fail "$install_win is still there: $(cd "$install_dir" && find . | head)"
shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname '*quorvane*' -print 2>/dev/null)
[ -z "$shortcuts" ] || fail "Start-menu entries are left: $shortcuts"
[ -z "$(uninstall_entries)" ] || fail "Apps & features still lists the program: $(uninstall_entries)"
! wine reg query 'HKLM\Software\Kestravon' >/dev/null 2>&1 || fail "the registry key HKLM\\Software\\Kestravon is left"
if [ "$kind" = nsis ]; then
    for key in 'HKCU\Software\Kestravon' "$SETTINGS_KEY"; do
        ! wine reg query "$key" >/dev/null 2>&1 || fail "the registry key $key is left"
    done
else
    [ "$(reg_value "$SETTINGS_KEY" "Output Folder")" = "$settings_folder" ] ||
        fail "the MSI removal touched the user's settings"
fi

note "$kind: refuses to install beside an installation made by the other installer"
other=$([ "$kind" = nsis ] && echo msi || echo nsis)
run_installer "$other" "$other_kind_win" || fail "installing $other_kind_win failed"
entries_before=$(uninstall_entries)
[ "$(grep -c . <<<"$entries_before")" -eq 1 ] || fail "the $other installation is not listed once"
if run_installer "$kind" "$older_win" "$install_win"; then
    fail "the $kind installer installed beside the $other installation"
fi
[ "$(uninstall_entries)" = "$entries_before" ] || fail "Apps & features changed: $(uninstall_entries)"
[ ! -e "$install_dir" ] || fail "the refused installation left $install_win"
[ -f "$default_dir/bin/quorvane.exe" ] || fail "the $other installation lost its files"
finish
