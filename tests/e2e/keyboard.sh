#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The figure from the keyboard, with real key presses: Tab reaches the canvas, which shows its
# focus frame and the orange ring on P; b and two Shift+Right turn B by 20 degrees, its dot
# following; r and three Left shrink the radius by 3, the ring on the handle; Tab leaves the
# canvas, frame and ring with it.
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app "$1"
xdotool windowfocus --sync "$WIN"

RING=FF8000
# More pixels of `colour` than `least` in a box of 31 around the canvas point (x, y), or none
# at all where `least` is -1.
expect_near() { # shot x y colour least what
    n=$(e2e_canvas_count "$1" $(($2 - 15)) $(($3 - 15)) 31 31 "$4")
    if [ "$5" -lt 0 ]; then
        [ "$n" -eq 0 ] || fail "$6: $n pixels of #$4 near ($2, $3)"
    else
        [ "$n" -gt "$5" ] || fail "$6: $n pixels of #$4 near ($2, $3)"
    fi
}

# Start-up leaves the focus on 初期画面; ten stops on (the colour and pen sets are off) lies
# the canvas.
for _ in $(seq 10); do xdotool key Tab; done
sleep 0.3
shot="$E2E_TMP/focused.png"
e2e_shot "$shot"
frame=$(e2e_pixel "$shot" 16 56)
[ "$frame" != "$(e2e_pixel "$shot" 16 700)" ] || fail "no focus frame round the canvas"
expect_near "$shot" 339 90 $RING 20 "the ring on P"

# B from 320 to 340 degrees: where the point rule puts it, (659.7, 411.2).
xdotool key b shift+Right shift+Right
sleep 0.3
shot="$E2E_TMP/b.png"
e2e_shot "$shot"
# Just beyond the circle along the radius only the dot is black.
[ "$(e2e_canvas_pixel "$shot" 661 412)" = "000000" ] || fail "no dot of B at 340 degrees"
[ "$(e2e_canvas_pixel "$shot" 617 487)" = "FFFFFF" ] || fail "B's dot stays at 320 degrees"
expect_near "$shot" 660 411 $RING 20 "the ring on B"

# The radius from 250 to 247: the handle's corner at (672, 78).
xdotool key r Left Left Left
sleep 0.3
shot="$E2E_TMP/radius.png"
e2e_shot "$shot"
[ "$(e2e_canvas_pixel "$shot" 675 81)" = "0000FF" ] || fail "no handle at radius 247"
expect_near "$shot" 676 82 $RING 20 "the ring on the handle"

xdotool key Tab
sleep 0.3
shot="$E2E_TMP/left.png"
e2e_shot "$shot"
[ "$(e2e_pixel "$shot" 16 56)" != "$frame" ] || fail "the focus frame stays after Tab"
expect_near "$shot" 676 82 $RING -1 "the ring after Tab"

e2e_quit
echo "keyboard: ok"
