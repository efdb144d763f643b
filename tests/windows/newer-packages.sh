#!/usr/bin/env bash
# Makes the packages of a newer version for the upgrade tests (tests/windows/installer.sh): the
# build's own installed tree, with bin/newer-version.txt added so the test can tell which
# version's files are in place, packaged by the same CPack configuration (NSIS and MSI) under
# NEWER_VERSION. Nothing is compiled again.
# Usage: newer-packages.sh BUILD_DIR NEWER_VERSION OUT_DIR
set -euo pipefail
build=$1 version=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$out/tree" --strip >/dev/null
printf '%s\n' "$version" >"$out/tree/bin/newer-version.txt"
cpack --config "$build/CPackConfig.cmake" -B "$out" \
    -D CPACK_PACKAGE_VERSION="$version" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= \
    -D CPACK_INSTALLED_DIRECTORIES="$out/tree;." >"$out/cpack.log" 2>&1 ||
    { tail -n 20 "$out/cpack.log" >&2; exit 1; }
ls -1 "$out/quorvane-$version-win64.exe" "$out/quorvane-$version-win64.msi"
