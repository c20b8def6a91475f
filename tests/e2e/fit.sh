#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 1920x1080 desktop scaled by two the window at its own size (2028x1400 screen pixels)
# would not fit: it opens at the largest factor that does, the whole layout on the screen down
# to 終了, and P's drag lands where the pointer is. Without a window manager that is 1564x1080;
# under one the window's frame fits the screen as well. E2E_KEEP_SHOTS=DIR keeps the
# screenshots there.
E2E_SCREEN=1920x1080x24
. "$(dirname "$0")/lib.sh"
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_start_display

# The window's place and size on the screen without its frame: WX, WY, WIDTH, HEIGHT.
client_geometry() {
    # shellcheck disable=SC2046
    set -- $(e2e_inside "$WIN")
    WX=$1 WY=$2 WIDTH=$3 HEIGHT=$4
}

fitted_round_trip() { # what shot
    client_geometry
    # shellcheck disable=SC2046
    set -- "$1" "$2" $(e2e_framed "$WIN")
    [ "$3" -ge 0 ] && [ "$4" -ge 0 ] && [ "$5" -le 1920 ] && [ "$6" -le 1080 ] \
        || fail "$1: the window's frame $3,$4 to $5,$6 is not on the screen"
    # The layout fills the window's width or height: 1014 by 700 window pixels, each of
    # them E2E_F screen pixels, centred.
    E2E_F=$(awk -v w="$WIDTH" -v h="$HEIGHT" \
        'BEGIN { f = w / 1014; if (h / 700 < f) f = h / 700; print f }')
    awk -v f="$E2E_F" 'BEGIN { exit !(f > 1.4 && f <= 1.55) }' \
        || fail "$1: the window ${WIDTH}x$HEIGHT is not as large as the screen allows"
    E2E_OX=$(awk -v f="$E2E_F" -v x="$WX" -v w="$WIDTH" 'BEGIN { print x + (w - 1014 * f) / 2 }')
    E2E_OY=$(awk -v f="$E2E_F" -v y="$WY" -v h="$HEIGHT" 'BEGIN { print y + (h - 700 * f) / 2 }')

    e2e_scaled_drag_p
    shot="$E2E_TMP/fitted.png"
    e2e_shot "$shot"
    [ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$shot" "$E2E_KEEP_SHOTS/$2"
    # shellcheck disable=SC2046
    n=$(e2e_count_round "$shot" $(e2e_at 193 383) 6 FF0000)
    [ "$n" -gt 60 ] || fail "$1: P's red dot is not where the drag ended ($n red pixels)"
    # shellcheck disable=SC2046
    n=$(e2e_count_round "$shot" $(e2e_at 358 148) 8 FF0000)
    [ "$n" -eq 0 ] || fail "$1: $n red pixels left at P's start"
    # 終了, at the bottom of the layout, is on the screen and ends the program.
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(e2e_at 952 685) click 1
    e2e_wait_exit
    [ "$E2E_APP_STATUS" -eq 0 ] || fail "$1: 終了 ended the program with status $E2E_APP_STATUS"
}

e2e_start_app env QT_SCALE_FACTOR=2 "$1"
client_geometry
[ "$WIDTH" -eq 1564 ] && [ "$HEIGHT" -eq 1080 ] || fail "window is ${WIDTH}x$HEIGHT, not 1564x1080"
fitted_round_trip "without a window manager" fit-scale2.png

openbox >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
sleep 1
e2e_start_app env QT_SCALE_FACTOR=2 "$1"
sleep 1
fitted_round_trip "under a window manager" fit-scale2-openbox.png
echo "fit: ok"
