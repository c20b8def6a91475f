#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a desktop scaled by two the pointer keeps its screen-pixel precision: memo strokes drawn
# with the real pointer one screen pixel lower each lie one screen pixel lower each, the same
# stroke every time.
E2E_SCREEN=2200x1600x24
E2E_SCALE=2
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app env QT_SCALE_FACTOR=2 "$1"

e2e_click 612 24  # "メモ"

# A stroke across canvas columns 100 to 200 at the screen row `row`.
stroke_at() {
    xdotool mousemove --sync $((WX + (CANVAS_X + 100) * E2E_SCALE)) "$1" mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((WX + (CANVAS_X + 100 + 10 * i) * E2E_SCALE)) "$1"
    done
    xdotool mouseup 1
}

# Stroke k is drawn k screen pixels below its own base row, 30 canvas pixels below the last.
base_row() { echo $((WY + (CANVAS_Y + 100 + 30 * $1) * E2E_SCALE)); }
for k in 0 1 2 3 4; do
    stroke_at $(($(base_row "$k") + k))
done
sleep 0.5
shot="$E2E_TMP/strokes.png"
e2e_shot "$shot"

# The red rows of screen column x between rows from and to, less `from`, on one line.
red_rows() { # shot x from to
    convert "$1" -crop "1x$(($4 - $3))+$2+$3" +repage txt:- |
        awk -F'[,:]' '/#FF0000/ { printf "%d ", $2 }'
}

column=$((WX + (CANVAS_X + 150) * E2E_SCALE))
first=""
wrong=""
for k in 0 1 2 3 4; do
    base=$(base_row "$k")
    rows=$(red_rows "$shot" "$column" $((base - 20)) $((base + 20)) |
        awk '{ for (i = 1; i <= NF; i++) printf "%d ", $i - 20 }')
    echo "stroke drawn at base+$k: red at rows ${rows}of base"
    from_pointer=$(echo "$rows" | awk -v k="$k" '{ for (i = 1; i <= NF; i++) printf "%d ", $i - k }')
    [ -n "$from_pointer" ] || fail "no red at the stroke drawn at base+$k"
    [ -n "$first" ] || first=$from_pointer
    [ "$from_pointer" = "$first" ] || wrong="$wrong $k"
done
[ -z "$wrong" ] || fail "the strokes drawn at base+($wrong ) do not lie as many rows lower"
echo "pointer2: ok"
