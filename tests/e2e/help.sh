#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# F1 on a 1920x1080 desktop scaled by two, under a window manager: the help window opens over
# the middle of the program's window, with its frame on the screen, as large as it may be but
# no larger than the screen. E2E_KEEP_SHOTS=DIR keeps the screenshot there.
E2E_SCREEN=1920x1080x24
. "$(dirname "$0")/lib.sh"
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_start_display
openbox >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
sleep 1
e2e_start_app env QT_SCALE_FACTOR=2 "$1"
sleep 1

xdotool windowfocus --sync "$WIN" 2>/dev/null || true
xdotool key --window "$WIN" F1
HELP=$(timeout 10 xdotool search --sync --name "使い方" | head -n 1) || fail "F1 opened no help"
sleep 1
# shellcheck disable=SC2046
set -- $(e2e_framed "$WIN") $(e2e_framed "$HELP")
[ "$5" -ge 0 ] && [ "$6" -ge 0 ] && [ "$7" -le 1920 ] && [ "$8" -le 1080 ] \
    || fail "the help's frame $5,$6 to $7,$8 is not on the screen"
# Its middle is the window's, but where the screen's edge keeps it away: within 2 pixels
# across, and down as far as its height lets it on the screen.
[ $(( ($5 + $7) - ($1 + $3) )) -le 4 ] && [ $(( ($1 + $3) - ($5 + $7) )) -le 4 ] \
    || fail "the help ($5 to $7 across) is not over the middle of the window ($1 to $3)"
[ $((1080 - ($8 - $6))) -le 0 ] || {
    [ $(( ($6 + $8) - ($2 + $4) )) -le 4 ] && [ $(( ($2 + $4) - ($6 + $8) )) -le 4 ]
} || fail "the help ($6 to $8 down) is not over the middle of the window ($2 to $4)"
# As high as the screen lets it: it would be taller than the screen at its own size.
[ $(($8 - $6)) -ge 1040 ] || fail "the help is $(($8 - $6)) pixels high, less than it may be"
shot="$E2E_TMP/help.png"
e2e_shot "$shot"
[ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$shot" "$E2E_KEEP_SHOTS/help-scale2.png"
echo "help: ok"
