#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The annotation tools on the real window: two traces of P with a drag of P between them, one
# straight line, one memo stroke and the grid, each found in a screenshot where it belongs.
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app "$1"

# Pixels of a colour in $shot within a reach of a canvas point: colour x y reach.
count_near() {
    e2e_canvas_count "$shot" $(($2 - $4)) $(($3 - $4)) $((2 * $4 + 1)) $((2 * $4 + 1)) "$1"
}
# colour x y reach least what
expect_near() {
    found=$(count_near "$1" "$2" "$3" "$4")
    [ "$found" -ge "$5" ] || fail "$6: $found pixels of #$1 near ($2, $3)"
}
# colour x y reach what
expect_none_near() {
    found=$(count_near "$1" "$2" "$3" "$4")
    [ "$found" -eq 0 ] || fail "$5: $found pixels of #$1 near ($2, $3)"
}

leave_trace() { e2e_click 952 416; }

# Trace 1 with P at start-up, (339.72, 89.99); P is hidden but can be grabbed there.
leave_trace
e2e_canvas_drag 340 90 586 134
# P now stands at about 49.9 degrees, near (586, 134).
leave_trace

# One straight line, red: "直線", then a drag on the canvas.
e2e_click 372 24
e2e_canvas_drag 100 540 300 600
# One memo stroke, thin red: "メモ", then a drag.
e2e_click 612 24
e2e_canvas_drag 700 520 840 560

shot="$E2E_TMP/before-grid.png"
e2e_shot "$shot"
expect_none_near C0C0C0 50 612 6 "a grid line before the grid is switched on"

e2e_click 960 24
shot="$E2E_TMP/annotations.png"
e2e_shot "$shot"

# Trace 1, left before the drag of P, still runs from (339.72, 89.99) to A (233.18, 485.32)
# and to B (616.06, 486.24).
expect_near 008000 286 288 4 5 "trace 1 chord to A"
expect_near 008000 478 288 4 5 "trace 1 chord to B"
# Trace 2 chords from about (586, 134) to A and B.
expect_near 008000 410 310 4 5 "trace 2 chord to A"
expect_near 008000 601 310 4 5 "trace 2 chord to B"

expect_near FF0000 200 570 4 10 "the straight line"
expect_none_near FF0000 200 520 6 "red above the straight line"
expect_near FF0000 770 540 4 5 "the memo stroke"
expect_none_near FF0000 770 500 6 "red above the memo stroke"

# Grid: the column at x = 50 and the row at y = 600, in light grey, beneath nothing there.
expect_near C0C0C0 50 612 6 10 "the grid column at x = 50"
expect_near C0C0C0 12 600 6 10 "the grid row at y = 600"
[ "$(e2e_canvas_pixel "$shot" 62 612)" = "FFFFFF" ] || fail "grey between the grid lines"
echo "annotations: ok"
