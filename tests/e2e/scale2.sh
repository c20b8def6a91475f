#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a desktop scaled by two: the window is twice as large, and the pointer still speaks canvas
# pixels, so ticking "点Ｐ" and dragging P leaves its red dot, twice as large, where it belongs.
# The marks drawn into the canvas are drawn at the screen's own pixels, not enlarged: the edge
# of the wedge at O steps by one screen pixel.
E2E_SCREEN=2200x1600x24
E2E_SCALE=2
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app env QT_SCALE_FACTOR=2 "$1"

eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" -eq 2028 ] && [ "$HEIGHT" -eq 1400 ] || fail "window is ${WIDTH}x$HEIGHT, not 2028x1400"

# A 61 x 61 canvas-pixel box around (x, y) holds more than `least` screen pixels of `colour`.
red_near() { # shot x y
    e2e_canvas_count "$1" $(($2 - 30)) $(($3 - 30)) 61 61 FF0000
}

e2e_click 920 72  # the tick square of "点Ｐ"
shot="$E2E_TMP/ticked.png"
e2e_shot "$shot"
at_start=$(red_near "$shot" 340 90)
# A dot of 9 x 9 canvas pixels covers some 60 of them, each now 2 x 2 screen pixels.
[ "$at_start" -gt 180 ] || fail "P's red dot at its start: $at_start screen pixels"

# From P at 110 degrees to where the point rule puts P at 180: (175.0, 324.6).
e2e_canvas_drag 340 90 175 325
shot="$E2E_TMP/dragged.png"
e2e_shot "$shot"
[ "$(e2e_canvas_pixel "$shot" 175 324)" = "FF0000" ] || fail "no red dot at P's new place"
moved=$(red_near "$shot" 175 325)
[ "$moved" -gt 180 ] || fail "P's red dot after the drag: $moved screen pixels"
left=$(red_near "$shot" 340 90)
[ "$left" -eq 0 ] || fail "$left red screen pixels left at P's start"

# The wedge at O, its round edge 60 degrees below the right: only the image shows there. An
# image enlarged pixel for pixel would be the same once sampled down to every other pixel and
# up again.
e2e_click 920 216  # the tick square of "∠ＡＯＢ"
shot="$E2E_TMP/wedge.png"
e2e_shot "$shot"
box="16x16+$((WX + (CANVAS_X + 436) * 2))+$((WY + (CANVAS_Y + 347) * 2))"
convert "$shot" -crop "$box" +repage "$E2E_TMP/edge.png"
[ "$(e2e_canvas_count "$shot" 436 347 8 8 0000FF)" -gt 20 ] || fail "no wedge at O"
convert "$E2E_TMP/edge.png" -sample 50% -sample 200% "$E2E_TMP/blocky.png"
steps=$(compare -metric AE "$E2E_TMP/edge.png" "$E2E_TMP/blocky.png" null: 2>&1 || true)
[ "$steps" -gt 0 ] || fail "the edge of the wedge at O is enlarged pixel for pixel"
echo "scale2: ok"
