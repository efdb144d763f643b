#!/usr/bin/env bash
# Fails when the texts in src/ and the translation files have drifted apart: a text added or
# changed in the code without tools/translations/update, which then says what to translate.
set -euo pipefail
root=${1:?usage: $0 SOURCE_DIR}
lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || true)
[ -n "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
committed="$root/resources/translations/quorvane_en.ts"
cp "$committed" "$work/quorvane_en.ts"
"$lupdate" -silent -no-obsolete -locations none -source-language en "$root/src" \
  -ts "$work/quorvane_en.ts"
if ! diff -u "$committed" "$work/quorvane_en.ts"; then
  echo "the translation files lag behind the code: run tools/translations/update and translate" \
    "the new entries of each resources/translations/quorvane_<language>.ts" >&2
  exit 1
fi
echo "the translation files hold every text of the code"
