#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging with the real pointer: P's red dot follows it, the red wedge at P follows it, every
# movement of a quick drag leaves its wedge while "nonClear" is ticked, and the radius handle
# resizes the circle.
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app "$1"

# Check boxes at their window places: a click on the tick square.
POINT_P="920 72"
ANGLE_APB="920 104"
NON_CLEAR="928 612"

# The screen position of a canvas point.
on_screen() { echo $((WX + (CANVAS_X + $1) * E2E_SCALE)) $((WY + (CANVAS_Y + $2) * E2E_SCALE)); }

# More than `least` pixels of `colour` within 30 pixels of the canvas point (x, y).
expect_near() { # shot x y colour least what
    n=$(e2e_canvas_count "$1" $(($2 - 30)) $(($3 - 30)) 61 61 "$4")
    [ "$n" -gt "$5" ] || fail "$6: $n pixels of #$4 near ($2, $3)"
}
expect_none_near() { # shot x y colour what
    n=$(e2e_canvas_count "$1" $(($2 - 30)) $(($3 - 30)) 61 61 "$4")
    [ "$n" -eq 0 ] || fail "$5: $n pixels of #$4 near ($2, $3)"
}

# Where the point rule puts P at angle 180 on the start-up circle: (175.0, 324.6).
e2e_click $POINT_P
shot="$E2E_TMP/dot.png"
e2e_canvas_drag 340 90 175 325
e2e_shot "$shot"
expect_near "$shot" 175 325 FF0000 40 "P's red dot after the drag"
expect_none_near "$shot" 340 90 FF0000 "P's red dot at its start"

# Back to the start, then with the inscribed angle shown the wedge follows instead of the dot.
e2e_canvas_drag 175 325 340 90
e2e_click $ANGLE_APB
shot="$E2E_TMP/wedge.png"
e2e_canvas_drag 340 90 175 325
e2e_shot "$shot"
expect_near "$shot" 175 325 FF0000 150 "the red wedge at P after the drag"
expect_none_near "$shot" 340 90 FF0000 "the red wedge at P's start"

# A quick drag along the circle with nonClear ticked: P at 180, 165, 150, 135 and 120 degrees.
# Each motion waits for the X server (--sync), which may merge motions it has not processed, but
# none waits for the program: movements pile up in its queue, and every one must leave its wedge.
e2e_click $NON_CLEAR
# shellcheck disable=SC2046
xdotool mousemove --sync $(on_screen 175 325) mousedown 1 \
    mousemove --sync $(on_screen 184 260) mousemove --sync $(on_screen 209 200) \
    mousemove --sync $(on_screen 248 148) mousemove --sync $(on_screen 300 108) mouseup 1
sleep 0.5
shot="$E2E_TMP/kept.png"
e2e_shot "$shot"
merged=""
for at in "184 260" "209 200" "248 148" "300 108"; do
    # shellcheck disable=SC2086
    set -- $at
    n=$(e2e_canvas_count "$shot" $(($1 - 30)) $(($2 - 30)) 61 61 FF0000)
    [ "$n" -gt 60 ] || merged="$merged ($1, $2)"
done
e2e_click $NON_CLEAR

# The handle from (675, 75) 50 pixels to the left: radius 200, outline at y 125 above O.
shot="$E2E_TMP/radius.png"
e2e_canvas_drag 675 75 625 75 5
e2e_shot "$shot"
[ "$(e2e_canvas_pixel "$shot" 425 126)" = "000000" ] || fail "no outline at radius 200 above O"
[ "$(e2e_canvas_count "$shot" 223 315 5 20 000000)" -gt 10 ] || fail "no outline at radius 200 left of O"
[ "$(e2e_canvas_pixel "$shot" 425 76)" = "FFFFFF" ] || fail "the outline at radius 250 is still there"
[ "$(e2e_canvas_pixel "$shot" 629 129)" = "0000FF" ] || fail "the handle is not at (625, 125)"
# Reported last, so that the checks above still run.
[ -z "$merged" ] || fail "movements were merged: no wedge kept at$merged"
echo "drag: ok"
