#!/usr/bin/env bash
# What Explorer and Windows read from the built files, checked on Linux: quorvane.exe carries its
# icon, version information and application manifest; the NSIS installer carries the same
# version information; the MSI package names the same product, maker and version.
# Usage: resources.sh PROGRAM.exe INSTALLER.exe PACKAGE.msi VERSION VENDOR PRODUCT_NAME COPYRIGHT
set -euo pipefail
program=$1 installer=$2 msi=$3 version=$4 vendor=$5 product=$6 copyright=$7
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The strings of a file's version information, one "Name=value" a line.
version_strings() {
    wrestool -x --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr '\0' '\n' |
        awk 'NF { lines[n++] = $0 }
             END { for (i = 0; i < n - 1; i++)
                       if (lines[i] ~ /^[A-Za-z]+$/) print lines[i] "=" lines[i + 1] }'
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
IFS=. read -r major minor patch <<<"$version"
fixed=$(wrestool -x --raw --type=16 "$program" | od -An -tx4 -v | tr -s ' \n' ' ')
ms=$(printf '%08x' $(((major << 16) | minor)))
ls=$(printf '%08x' $((patch << 16)))
grep -q "feef04bd 00010000 $ms $ls $ms $ls" <<<"$fixed" ||
    fail "quorvane.exe: the fixed version is not $version.0"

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

properties=$(msiinfo export "$msi" Property | tr -d '\r')
for pair in "ProductName	$product" "Manufacturer	$vendor" "ProductVersion	$version" "ALLUSERS	1"; do
    grep -qxF "$pair" <<<"$properties" || fail "$(basename "$msi"): no property ${pair/	/ = }"
done
grep -q '^UpgradeCode	{[0-9A-F-]*}$' <<<"$properties" || fail "$(basename "$msi") has no upgrade code"
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "$(basename "$msi") is not a 64-bit package"

if [ "$failures" -ne 0 ]; then
    echo "resources: $failures check(s) failed" >&2
    exit 1
fi
echo "resources: all checks passed"
