#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation is up to date with the texts of the code, and translates every one of them:
# lupdate, run on the sources as the build runs it, changes no Linguist file and leaves no
# text unfinished. A text added to the code fails here until each language has it.
# Arguments: lupdate, the sources' folder, the Linguist files, "--", lupdate's options.
set -eu
lupdate=$1
sources=$2
shift 2
files=""
while [ "$1" != "--" ]; do
    files="$files $1"
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for ts in $files; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" "$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 \
        || { cat "$work/lupdate.log" >&2; exit 1; }
    if ! cmp -s "$ts" "$copy"; then
        echo "FAIL: $(basename "$ts") is not up to date with the code; run" \
             "'cmake --build build --target update_translations' and translate what it adds:" >&2
        diff -u "$ts" "$copy" | head -n 60 >&2 || true
        failures=$((failures + 1))
    elif grep -q 'type="unfinished"' "$ts"; then
        echo "FAIL: $(basename "$ts") leaves texts untranslated:" >&2
        grep -B 2 'type="unfinished"' "$ts" | grep '<source>' >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "translations: complete"
