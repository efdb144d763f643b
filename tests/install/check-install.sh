#!/usr/bin/env bash
# Installs the build tree into a throw-away prefix and checks the desktop integration that Linux
# users and software centres rely on: the files are where they look (the program in bin/, its hand
# cursor, architecture-independent, in share/quorvane/, nothing in lib/), and the desktop entry and
# metainfo validate.
# Usage: check-install.sh <cmake> <build dir>
set -euo pipefail
cmake_bin="$1"
build="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

# The AppStream component id; the desktop entry and the metainfo carry it as their file names.
app_id=example.quorvane.quorvane

fail=0
problem() { echo "FAIL: $*" >&2; fail=1; }

"$cmake_bin" --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/quorvane
  share/quorvane/HAND-M.CUR
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/32x32/apps/quorvane.png
  share/icons/hicolor/48x48/apps/quorvane.png
  share/icons/hicolor/64x64/apps/quorvane.png
  share/icons/hicolor/128x128/apps/quorvane.png
  share/icons/hicolor/256x256/apps/quorvane.png
  share/icons/hicolor/scalable/apps/quorvane.svg
  share/man/man1/quorvane.1
  share/doc/quorvane/copyright
  share/bash-completion/completions/quorvane
)
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] && [ -s "$prefix/$f" ] || problem "missing or empty: $f"
done
[ -x "$prefix/bin/quorvane" ] && [ ! -L "$prefix/bin/quorvane" ] || problem "bin/quorvane is not the program"
[ ! -e "$prefix/lib" ] || problem "files under lib/: $(cd "$prefix" && find lib ! -type d)"

# Each PNG goes to the folder of its own size.
for size in 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvane.png"
  [ -f "$png" ] || continue
  dims="$(file -b "$png" | grep -o '[0-9]* x [0-9]*' || true)"
  [ "$dims" = "$size x $size" ] || problem "$png is '$dims', not ${size}x${size}"
done

# The hand cursor: 32x32 first (what a reader taking one picture gets), then the same hand at 64x64
# for 2x screens with the hotspot at the same point of the hand.
cursor="$prefix/share/quorvane/HAND-M.CUR"
if [ -f "$cursor" ]; then
  read -r reserved type count <<<"$(od -An -tu2 -N6 "$cursor")"
  read -r w1 h1 <<<"$(od -An -tu1 -j6 -N2 "$cursor")"
  read -r x1 y1 <<<"$(od -An -tu2 -j10 -N4 "$cursor")"
  read -r w2 h2 <<<"$(od -An -tu1 -j22 -N2 "$cursor")"
  read -r x2 y2 <<<"$(od -An -tu2 -j26 -N4 "$cursor")"
  [ "$reserved $type $count" = "0 2 2" ] || problem "HAND-M.CUR is not a cursor with two images"
  [ "${w1}x$h1 ${w2}x$h2" = "32x32 64x64" ] || problem "HAND-M.CUR holds ${w1}x$h1 and ${w2}x$h2, not 32x32 then 64x64"
  [ "$x2,$y2" = "$((2 * x1)),$((2 * y1))" ] || problem "HAND-M.CUR's 64x64 hotspot $x2,$y2 is not twice $x1,$y1"
fi

# The program is what the desktop entry starts, and the icon name is what the theme holds.
desktop="$prefix/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || problem "desktop-file-validate: $out"
  grep -qx 'Exec=quorvane' "$desktop" || problem "desktop entry does not start bin/quorvane"
  grep -qx 'Icon=quorvane' "$desktop" || problem "desktop entry does not name the quorvane icon"
fi

# Pedantic validation must be clean but for one note no metainfo under a reserved domain can avoid:
# AppStream knows only the TLDs in the root zone, and "example" (RFC 2606) is not one of them.
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
  out="$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1 || true)"
  issues="$(grep -E '^[EWIP]:' <<<"$out" | grep -vx "I: $app_id:[0-9]*: cid-maybe-not-rdns $app_id" || true)"
  if [ -n "$issues" ] || ! grep -q 'Validation was successful' <<<"$out"; then
    problem "appstreamcli validate --pedantic: $out"
  fi
  grep -q "<id>$app_id</id>" "$metainfo" || problem "metainfo's component id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    problem "metainfo does not launch $app_id.desktop"
  grep -q '<screenshot type="default">' "$metainfo" || problem "metainfo lists no default screenshot"
  # Screenshots live on the maker's site; each one needs words for people who cannot see it.
  [ "$(grep -c '<image type="source">https://quorvane.example/' "$metainfo")" -eq \
    "$(grep -c '<caption>.\+</caption>' "$metainfo")" ] ||
    problem "a screenshot is not on https://quorvane.example/ or has no caption"
fi

program="$prefix/bin/quorvane"

# Wayland compositors find the window's desktop entry by the name the program gives Qt
# (setDesktopFileName); QStringLiteral keeps it as UTF-16, hence both encodings.
if [ -f "$program" ]; then
  texts="$(strings -a "$program"; strings -a -e l "$program")"
  grep -qxF "$app_id" <<<"$texts" || problem "the program does not name $app_id as its desktop file"
fi

# The bash completion, loaded as bash-completion loads it, with the installed program on the PATH:
# the options, and after --create the template names, blanks and all, asked of the program.
completion="$prefix/share/bash-completion/completions/quorvane"
if [ -f "$completion" ]; then
  complete_words() {
    PATH="$prefix/bin:$PATH" bash -c '
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=()
      _quorvane
      printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
  }
  got="$(complete_words quorvane --n)"
  [ "$got" = "--no-open" ] || problem "completion of --n gives '$got', not --no-open"
  got="$(complete_words quorvane --create Sel)"
  [ "$got" = "Selling a Product or Service.potx" ] ||
    problem "completion of --create Sel gives '$got'"
  got="$(complete_words quorvane --create '' | wc -l)"
  [ "$got" -eq 16 ] || problem "completion after --create offers $got names, not the 16 templates"
fi

# The manual page is roff that man renders without warnings, and it describes every option the
# program's own --help lists.
manpage="$prefix/share/man/man1/quorvane.1"
if [ -f "$manpage" ]; then
  grep -q '^\.TH QUORVANE 1 ' "$manpage" || problem "quorvane.1 has no .TH QUORVANE 1 header"
  if command -v man >/dev/null; then
    out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)" ||
      problem "man cannot render quorvane.1: $out"
    [ -z "$out" ] || problem "man warns about quorvane.1: $out"
  fi
  if [ -x "$program" ]; then
    options="$(QT_QPA_PLATFORM=offscreen "$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
    [ -n "$options" ] || problem "quorvane --help lists no options"
    described="$(sed 's/\\-/-/g' "$manpage")"
    for option in $options; do
      grep -q -- "^\.B[IR]* $option\b" <<<"$described" || problem "quorvane.1 does not describe $option"
    done
  fi
fi

# The manual page names the places this build looks in (common/Config.h, absolute: the configured
# prefix's, not the one installed to here) and what it does about the home page.
config="$build/src/generated/common/Config.h"
if [ -f "$manpage" ] && [ -f "$config" ]; then
  configured() { sed -n "s/^#define $1 \"\{0,1\}\([^\"]*\)\"\{0,1\}\$/\1/p" "$config"; }
  described="$(sed 's/\\-/-/g' "$manpage")"
  for place in "$(configured QUORVANE_INSTALLED_DATA_FOLDER)/HAND-M.CUR" \
    "$(configured QUORVANE_INSTALLED_CONFIG_FOLDER)/o.cjs"; do
    grep -qx "\.I $place" <<<"$described" || problem "quorvane.1 does not name $place"
  done
  case "$(configured QUORVANE_HOME_PAGE_AT_START)" in
    0) sentence="This build never opens the maker's home page" ;;
    *) sentence="On one start in a hundred" ;;
  esac
  grep -qF "$sentence" "$manpage" || problem "quorvane.1 does not say '$sentence'"
fi

[ "$fail" -eq 0 ] && echo "install into $prefix: all files in place"
exit "$fail"
