#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a desktop that says "192 dots per inch" (Xft.dpi, as HiDPI X11 desktops do) the window is
# twice as large as at 96, 2028 x 1400, and every caption and letter twice as large and twice as
# far from its control's corner: one layout, scaled as a whole.
E2E_SCREEN=3840x2160x24
. "$(dirname "$0")/lib.sh"
e2e_start_display

# Where the ink (what is darker than mid-grey) lies in a box of window pixels of a screenshot,
# as its width, height and place in the box, in screen pixels: shot left top width height.
ink() {
    s=$E2E_SCALE
    convert "$1" -crop "$(($4 * s))x$(($5 * s))+$((WX + $2 * s))+$((WY + $3 * s))" +repage \
        -colorspace Gray -threshold 50% -format '%@' info: | tr 'x+' '  '
}

# Boxes of window pixels, each around one text: the caption of "点Ｐ", of "nonClear", the
# letter A on the canvas, the red note under "弧ＡＢ", the caption of "初期画面" inside its
# button, the letter O.
BOXES="929,60,60,24 936,600,64,22 205,545,40,40 915,346,90,18 156,12,72,24 380,360,40,40"

e2e_start_app "$1"
e2e_shot "$E2E_TMP/dpi96.png"
for box in $BOXES; do
    # shellcheck disable=SC2086
    echo "$box $(ink "$E2E_TMP/dpi96.png" $(echo "$box" | tr ',' ' '))"
done >"$E2E_TMP/ink96"
e2e_quit

echo "Xft.dpi: 192" | xrdb -nocpp -retain -merge
E2E_SCALE=2
e2e_start_app "$1"
size=$(xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "2028x1400" ] || fail "at 192 dpi the window is $size, not 2028x1400"
shot="$E2E_TMP/dpi192.png"
e2e_shot "$shot"

# Each measure at 192 dpi is twice the one at 96 but for two pixels of hinting.
while read -r box width height left top; do
    # shellcheck disable=SC2046
    set -- $(ink "$shot" $(echo "$box" | tr ',' ' '))
    for pair in "$width $1 width" "$height $2 height" "$left $3 left" "$top $4 top"; do
        # shellcheck disable=SC2086
        set -- $pair
        [ $(($2 - 2 * $1)) -le 2 ] && [ $((2 * $1 - $2)) -le 2 ] \
            || fail "text in the box $box: $3 $1 at 96 dpi, $2 at 192"
    done
done <"$E2E_TMP/ink96"
e2e_quit
echo "dpi192: ok"
