#!/usr/bin/env bash
# Makes the packages of a newer version for the upgrade tests (tests/windows/installer.sh), signed
# as a release would be: the build's own installed tree with quorvane.exe replaced by the one
# whose version information says NEWER_VERSION (tests/windows/CMakeLists.txt) and
# bin/newer-version.txt added, packaged by the same CPack configuration (NSIS and MSI) under
# NEWER_VERSION with a throw-away self-signed certificate made here. Every signature the packages
# carry outside (installer, MSI) and inside (each staged executable and DLL) is verified with
# osslsigncode against that certificate; the uninstaller's, which NSIS writes at installation,
# is verified by installer.sh. NEWER_PROGRAM is the only file compiled again.
# Usage: newer-packages.sh BUILD_DIR NEWER_VERSION OUT_DIR NEWER_PROGRAM.exe
set -euo pipefail
build=$1 version=$2 out=$3 newer_program=$4
rm -rf "$out"
mkdir -p "$out/certificate"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$out/tree" --strip >/dev/null
cp "$newer_program" "$out/tree/bin/quorvane.exe"
printf '%s\n' "$version" >"$out/tree/bin/newer-version.txt"

# A code-signing certificate of its own, valid for a day, and its PKCS#12 with a password.
cert="$out/certificate"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Quorvane test signing/O=Kestravon" \
    -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
    -keyout "$cert/key.pem" -out "$cert/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$cert/key.pem" -in "$cert/certificate.pem" \
    -out "$cert/signing.p12" -passout pass:throw-away
export QUORVANE_SIGN_PKCS12="$cert/signing.p12" QUORVANE_SIGN_PASSWORD=throw-away
# The staging trees stay (cpack keeps _CPack_Packages) so that the signed files in them can be read.
cpack --config "$build/CPackConfig.cmake" -B "$out" \
    -D CPACK_PACKAGE_VERSION="$version" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D CPACK_INSTALLED_DIRECTORIES="$out/tree;." >"$out/cpack.log" 2>&1 ||
    { tail -n 20 "$out/cpack.log" >&2; exit 1; }

# verify FILE: a valid signature by the throw-away certificate, and a PE checksum that holds.
verify() {
    local said
    said=$(osslsigncode verify -CAfile "$cert/certificate.pem" -in "$1" 2>&1) ||
        { fail "$(basename "$1"): no valid signature: $(tail -n 3 <<<"$said")"; return; }
    grep -q 'Subject: /CN=Quorvane test signing' <<<"$said" ||
        fail "$(basename "$1") is not signed by the test certificate"
    if grep -q 'Calculated PE checksum' <<<"$said"; then
        fail "$(basename "$1"): the PE checksum does not hold: $(grep -i checksum <<<"$said")"
    fi
}
packages=("$out/quorvane-$version-win64.exe" "$out/quorvane-$version-win64.msi")
for file in "${packages[@]}"; do
    [ -f "$file" ] || { fail "no package $file"; continue; }
    verify "$file"
done
staged=0
while IFS= read -r -d '' file; do
    verify "$file"
    staged=$((staged + 1))
done < <(find "$out/_CPack_Packages" -path '*/bin/*' \( -name '*.exe' -o -name '*.dll' \) -print0)
[ "$staged" -ge 20 ] || fail "only $staged staged executables and DLLs to verify"

if [ "$failures" -ne 0 ]; then
    echo "newer-packages: $failures check(s) failed" >&2
    exit 1
fi
echo "newer-packages: $staged staged files and both packages signed and verified"
ls -1 "${packages[@]}"
