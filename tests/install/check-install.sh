#!/usr/bin/env bash
# Installs the build tree into a throw-away prefix and checks the desktop integration that Linux
# users and software centres rely on: the files are where they look, the bin/ link reaches the real
# binary (with its hand cursor beside it), and the desktop entry and metainfo validate.
# Usage: check-install.sh <cmake> <build dir>
set -euo pipefail
cmake_bin="$1"
build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

"$cmake_bin" --install "$build" --prefix "$prefix" >/dev/null

expected=(
  lib/quorvane/quorvane
  lib/quorvane/HAND-M.CUR
  share/applications/quorvane.desktop
  share/metainfo/quorvane.metainfo.xml
  share/icons/hicolor/32x32/apps/quorvane.png
  share/icons/hicolor/48x48/apps/quorvane.png
  share/icons/hicolor/128x128/apps/quorvane.png
  share/icons/hicolor/256x256/apps/quorvane.png
  share/icons/hicolor/scalable/apps/quorvane.svg
  share/doc/quorvane/copyright
)
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] && [ -s "$prefix/$f" ] || problem "missing or empty: $f"
done
[ -x "$prefix/lib/quorvane/quorvane" ] || problem "lib/quorvane/quorvane is not executable"

# Each PNG goes to the folder of its own size.
for size in 32 48 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvane.png"
  [ -f "$png" ] || continue
  dims="$(file -b "$png" | grep -o '[0-9]* x [0-9]*' || true)"
  [ "$dims" = "$size x $size" ] || problem "$png is '$dims', not ${size}x${size}"
done

# bin/quorvane: a relative link, so a moved tree (DESTDIR, package staging) still works.
link="$prefix/bin/quorvane"
if [ ! -L "$link" ]; then
  problem "bin/quorvane is not a symbolic link"
else
  target="$(readlink "$link")"
  case "$target" in /*) problem "bin/quorvane points to an absolute path: $target" ;; esac
  [ "$(readlink -f "$link")" = "$(readlink -f "$prefix/lib/quorvane/quorvane")" ] ||
    problem "bin/quorvane resolves to $(readlink -f "$link")"
  [ -x "$link" ] || problem "bin/quorvane does not resolve to an executable"
fi

# The link is what the desktop entry starts, and the icon name is what the theme holds.
desktop="$prefix/share/applications/quorvane.desktop"
if [ -f "$desktop" ]; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || problem "desktop-file-validate: $out"
  grep -qx 'Exec=quorvane' "$desktop" || problem "desktop entry does not start bin/quorvane"
  grep -qx 'Icon=quorvane' "$desktop" || problem "desktop entry does not name the quorvane icon"
fi

# appstreamcli exits non-zero for warnings too; only errors ("E:") make the metainfo unusable.
metainfo="$prefix/share/metainfo/quorvane.metainfo.xml"
if [ -f "$metainfo" ]; then
  out="$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1 || true)"
  if grep -q '^E:' <<<"$out" || ! grep -qE '^(W:|I:|P:|✔|✘|Validation)' <<<"$out"; then
    problem "appstreamcli validate: $out"
  fi
  grep -q '<launchable type="desktop-id">quorvane.desktop</launchable>' "$metainfo" ||
    problem "metainfo does not launch quorvane.desktop"
fi

# The install manifest lists the link, so an uninstall from it removes everything.
grep -qx "$prefix/bin/quorvane" "$build/install_manifest.txt" ||
  problem "install_manifest.txt does not list bin/quorvane"

[ "$fail" -eq 0 ] && echo "install into $prefix: all files in place"
exit "$fail"
