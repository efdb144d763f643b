#!/usr/bin/env bash
# What Explorer and Windows read from the built files, checked on Linux: quorvane.exe carries its
# icon, version information and application manifest; the NSIS installer carries the same
# version information and a PE checksum that holds; the MSI package names the same product, maker
# and version, and its tables are those an administrator expects (upgrades, folder, Apps & features).
# Usage: resources.sh PROGRAM.exe INSTALLER.exe PACKAGE.msi VERSION VENDOR PRODUCT_NAME COPYRIGHT
set -euo pipefail
program=$1 installer=$2 msi=$3 version=$4 vendor=$5 product=$6 copyright=$7
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A file's version information, one "Name=value" a line: its strings, and the fixed file and
# product versions as FixedFileVersion and FixedProductVersion (four numbers each).
version_strings() {
    wrestool -x --raw --type=16 "$1" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
def walk(at, depth):
    length, value_length, text = struct.unpack_from("<HHH", data, at)
    end = at + 6
    while data[end:end + 2] != b"\0\0":
        end += 2
    key = data[at + 6:end].decode("utf-16-le")
    value_at = (end + 2 + 3) & ~3
    if depth == 0:
        words = struct.unpack_from("<13I", data, value_at)
        print("FixedFileVersion=%d.%d.%d.%d" % (words[2] >> 16, words[2] & 0xFFFF, words[3] >> 16, words[3] & 0xFFFF))
        print("FixedProductVersion=%d.%d.%d.%d" % (words[4] >> 16, words[4] & 0xFFFF, words[5] >> 16, words[5] & 0xFFFF))
    if depth == 3 and text == 1:
        value = data[value_at:value_at + 2 * value_length].decode("utf-16-le").rstrip("\0")
        print("%s=%s" % (key, value))
    child = (value_at + (2 * value_length if text == 1 else value_length) + 3) & ~3
    while child < at + length:
        child_length = struct.unpack_from("<H", data, child)[0]
        if child_length == 0:
            break
        walk(child, depth + 1)
        child = (child + child_length + 3) & ~3
walk(0, 0)
'
}

# expect_string FILE STRINGS NAME VALUE
expect_string() {
    grep -qxF "$3=$4" <<<"$2" || fail "$(basename "$1"): $3 is not '$4' ($(grep "^$3=" <<<"$2" || echo missing))"
}

resources=$(wrestool -l "$program")
grep -q -- '--type=3 ' <<<"$resources" || fail "quorvane.exe has no icon"
grep -q -- '--type=16 --name=1 ' <<<"$resources" || fail "quorvane.exe has no version information"
grep -q -- '--type=24 --name=1 ' <<<"$resources" || fail "quorvane.exe has no manifest (RT_MANIFEST 1)"

strings=$(version_strings "$program")
expect_string "$program" "$strings" CompanyName "$vendor"
expect_string "$program" "$strings" ProductName "$product"
expect_string "$program" "$strings" FileDescription "$product"
expect_string "$program" "$strings" FileVersion "$version"
expect_string "$program" "$strings" ProductVersion "$version"
expect_string "$program" "$strings" LegalCopyright "$copyright"
expect_string "$program" "$strings" OriginalFilename "quorvane.exe"

# The fixed part, which Windows compares: file and product version as four numbers.
expect_string "$program" "$strings" FixedFileVersion "$version.0"
expect_string "$program" "$strings" FixedProductVersion "$version.0"

manifest=$(wrestool -x --raw --type=24 --name=1 "$program")
for wanted in \
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
    '>PerMonitorV2</dpiAwareness>' \
    '>true</longPathAware>' \
    '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$wanted" <<<"$manifest" || fail "the manifest lacks $wanted"
done
grep -qF "version=\"$version.0\"" <<<"$manifest" || fail "the manifest's version is not $version.0"
python3 -c 'import sys, xml.dom.minidom as m; m.parseString(sys.stdin.buffer.read())' <<<"$manifest" ||
    fail "the manifest is not well-formed XML"

strings=$(version_strings "$installer")
expect_string "$installer" "$strings" CompanyName "$vendor"
expect_string "$installer" "$strings" ProductName "$product"
expect_string "$installer" "$strings" ProductVersion "$version"
expect_string "$installer" "$strings" FileVersion "$version"
expect_string "$installer" "$strings" LegalCopyright "$copyright"
expect_string "$installer" "$strings" FixedProductVersion "$version.0"

properties=$(msiinfo export "$msi" Property | tr -d '\r')
for pair in "ProductName	$product" "Manufacturer	$vendor" "ProductVersion	$version" "ALLUSERS	1"; do
    grep -qxF "$pair" <<<"$properties" || fail "$(basename "$msi"): no property ${pair/	/ = }"
done
grep -q '^UpgradeCode	{[0-9A-F-]*}$' <<<"$properties" || fail "$(basename "$msi") has no upgrade code"
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "$(basename "$msi") is not a 64-bit package"

# The MSI's tables as an administrator's review reads them.
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
for pair in "ARPHELPLINK	" "ARPURLINFOABOUT	" "ARPCONTACT	"; do
    grep -q "^$pair." <<<"$properties" || fail "$(basename "$msi"): no property ${pair%	}"
done
# Upgrades: the older version goes right after InstallInitialize, before any file is copied, so
# no file of it can stay whatever the versions say.
sequence=$(table InstallExecuteSequence)
step() { awk -F '\t' -v a="$1" '$1 == a { print $3 }' <<<"$sequence"; }
initialize=$(step InstallInitialize) remove_older=$(step RemoveExistingProducts)
process=$(step ProcessComponents) copy=$(step InstallFiles)
if [ -z "$remove_older" ] || [ "$remove_older" -le "$initialize" ] || [ "$remove_older" -ge "$process" ] ||
    [ "$remove_older" -ge "$copy" ]; then
    fail "RemoveExistingProducts ($remove_older) is not between InstallInitialize ($initialize) and ProcessComponents ($process)"
fi
# No custom action code: nothing runs that could touch users' settings.
[ -z "$(table Binary)" ] || fail "the MSI carries custom action code: $(table Binary | cut -f 1)"
# The installation folder: written to the registry, read back before costing, handed to
# Apps & features.
grep -q '^QUORVANE_INSTALLED_FOLDER	InstalledFolder$' <<<"$(table AppSearch)" ||
    fail "no AppSearch for the installation folder"
grep -qP '^InstalledFolder\t2\tSoftware\\'"$vendor"'\\Quorvane\tInstallDir\t18$' <<<"$(table RegLocator)" ||
    fail "the RegLocator does not read HKLM\\Software\\$vendor\\Quorvane InstallDir (64-bit)"
grep -qP '\tSoftware\\'"$vendor"'\\Quorvane\tInstallDir\t\[INSTALLDIR\]\t' <<<"$(table Registry)" ||
    fail "the installation folder is not written to the registry"
actions=$(table CustomAction)
grep -qP '^UseInstalledFolder\t\d+\tINSTALLDIR\t\[QUORVANE_INSTALLED_FOLDER\]' <<<"$actions" ||
    fail "no action sets INSTALLDIR from the remembered folder"
grep -qP '^SetArpInstallLocation\t\d+\tARPINSTALLLOCATION\t\[INSTALLDIR\]' <<<"$actions" ||
    fail "ARPINSTALLLOCATION is not set"
[ "$(step UseInstalledFolder)" -gt "$(step AppSearch)" ] && [ "$(step UseInstalledFolder)" -lt "$(step CostFinalize)" ] ||
    fail "INSTALLDIR is not taken from AppSearch before CostFinalize"
[ "$(step SetArpInstallLocation)" -gt "$(step CostFinalize)" ] && [ "$(step SetArpInstallLocation)" -lt "$initialize" ] ||
    fail "ARPINSTALLLOCATION is not set between CostFinalize and InstallInitialize"
# One product on a PC: refused over the NSIS installer's installation.
grep -qF 'Installed OR NOT QUORVANE_NSIS_INSTALLATION	' <<<"$(table LaunchCondition)" ||
    fail "no launch condition against the NSIS installation"
# Start menu: the shortcuts' component has a registry value as its key path (Attributes bit 4).
component=$(table Shortcut | awk -F '\t' '$1 == "StartMenuProgram" { print $4 }')
attributes=$(table Component | awk -F '\t' -v c="$component" '$1 == c { print $4 }')
[ -n "$attributes" ] && [ $((attributes & 4)) -eq 4 ] ||
    fail "the Start-menu shortcut's component ($component) has no registry key path"

# The NSIS installer's PE checksum holds (osslsigncode prints the calculated one when it differs).
checksum=$(osslsigncode verify -in "$installer" 2>&1 | grep -i 'checksum' || true)
if ! grep -q 'PE checksum' <<<"$checksum" || grep -qi 'calculated' <<<"$checksum" ||
    grep -q ': 00000000' <<<"$checksum"; then
    fail "$(basename "$installer"): the PE checksum does not hold: $checksum"
fi

if [ "$failures" -ne 0 ]; then
    echo "resources: $failures check(s) failed" >&2
    exit 1
fi
echo "resources: all checks passed"
