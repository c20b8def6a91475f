#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file that a session writes in the home folder, the figure that the user saves aside,
# is named in the manual page's FILES: the program started under the test's own X server with
# a home folder of its own, a figure saved with Ctrl+S, the help opened, the figure copied,
# and 終了.
page=$1
program=$2
. "$(dirname "$0")/../e2e/lib.sh"
e2e_start_display

home="$E2E_TMP/home"
mkdir -p "$home" "$E2E_TMP/runtime"
e2e_start_app env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" \
    XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$program"
xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key ctrl+s
timeout 20 xdotool search --sync --onlyvisible --name '^図を保存$' >/dev/null \
    || fail "Ctrl+S opens no save dialog"
sleep 0.5
xdotool key Return
for _ in $(seq 50); do
    saved=$(find "$home" -maxdepth 1 -name '円周角_*.png')
    [ -n "$saved" ] && break
    sleep 0.1
done
[ -n "$saved" ] || fail "the figure was not saved"
for key in F1 Escape ctrl+c; do
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    xdotool key "$key"
    sleep 0.5
done
e2e_quit

MANWIDTH=200 MANPAGER=cat man -E UTF-8 -l "$page" 2>/dev/null \
    | sed -n '/^FILES$/,/^[A-Z]/p' | tr -s ' ' >"$E2E_TMP/files.txt"
[ -s "$E2E_TMP/files.txt" ] || fail "the manual page has no FILES"
find "$home" -type f ! -path "$saved" | sed "s|^$home/|~/|" >"$E2E_TMP/written.txt"
while read -r written; do
    grep -qF -- "$written" "$E2E_TMP/files.txt" || fail "the manual page does not name $written"
done <"$E2E_TMP/written.txt"
echo "written: ok"
