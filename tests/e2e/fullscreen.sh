#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# F11 on a 1920x1080 screen, under a window manager and without one: the window fills the
# screen, the layout is shown at the largest factor that fits (1080 / 700), centred between
# margins of the window's background, P's drag lands where the pointer is; Esc brings back the
# window at its own size. The menu entry's full-screen action starts the window full screen,
# and Esc brings it to its own size too. E2E_KEEP_SHOTS=DIR keeps the full-screen screenshots
# there.
E2E_SCREEN=1920x1080x24
. "$(dirname "$0")/lib.sh"
WM_PID=""
trap '[ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_start_display

full_screen_round_trip() { # what
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    xdotool key --window "$WIN" F11
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" -eq 1920 ] && [ "$HEIGHT" -eq 1080 ] || fail "$1: full screen is ${WIDTH}x$HEIGHT"
    E2E_F=$(awk 'BEGIN { print 1080 / 700 }')
    E2E_OX=$(awk -v f="$E2E_F" 'BEGIN { print (1920 - 1014 * f) / 2 }')
    E2E_OY=0
    shot="$E2E_TMP/full.png"
    e2e_shot "$shot"
    [ "$(e2e_screen_pixel "$shot" 40 540)" = "C0FFC0" ] || fail "$1: no left margin"
    [ "$(e2e_screen_pixel "$shot" 1880 540)" = "C0FFC0" ] || fail "$1: no right margin"
    # The dot at O: canvas (425, 325), the canvas's drawing area at window (18, 58).
    # shellcheck disable=SC2046
    n=$(e2e_count_round "$shot" $(e2e_at 443 383) 4 000000)
    [ "$n" -gt 60 ] || fail "$1: no dot at O ($n black pixels)"
    e2e_scaled_drag_p
    e2e_shot "$shot"
    [ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$shot" "$E2E_KEEP_SHOTS/fullscreen-${WM_PID:-nowm}.png"
    # shellcheck disable=SC2046
    n=$(e2e_count_round "$shot" $(e2e_at 193 383) 6 FF0000)
    [ "$n" -gt 60 ] || fail "$1: P's red dot is not where the drag ended ($n red pixels)"
    xdotool key --window "$WIN" Escape
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" -eq 1014 ] && [ "$HEIGHT" -eq 700 ] || fail "$1: back at ${WIDTH}x$HEIGHT"
    window_place
}

# Under a window manager xdotool counts the frame into the place; xwininfo does not.
window_place() {
    WX=$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { print $4 }')
    WY=$(xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ { print $4 }')
}

# The command of the menu entry's full-screen action, this build's program in it.
entry="$(dirname "$0")/../../data/org.enshukaku.Enshukaku.desktop"
action=$(sed -n '/^\[Desktop Action full-screen\]$/,/^\[/s/^Exec=//p' "$entry")
[ "${action%% *}" = enshukaku ] || fail "the menu entry offers no full-screen action: '$action'"

started_full_screen() { # what
    # shellcheck disable=SC2086
    e2e_start_app "$PROGRAM" ${action#enshukaku}
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" -eq 1920 ] && [ "$HEIGHT" -eq 1080 ] || fail "$1: '$action' starts at ${WIDTH}x$HEIGHT"
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    xdotool key --window "$WIN" Escape
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" -eq 1014 ] && [ "$HEIGHT" -eq 700 ] || fail "$1: Esc leaves it at ${WIDTH}x$HEIGHT"
    window_place
}
PROGRAM=$1

openbox >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
sleep 1
e2e_start_app "$1"
full_screen_round_trip "under a window manager"
e2e_quit
started_full_screen "under a window manager"
e2e_quit

kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true
WM_PID=""
e2e_start_app "$1"
full_screen_round_trip "without a window manager"
e2e_quit
started_full_screen "without a window manager"
e2e_quit
echo "fullscreen: ok"
