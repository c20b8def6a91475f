#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a desktop of 144 dots per inch whose scale Qt rounds up to two, the window has 72 dots per
# inch for its fonts: the saved figure's letters are still as large as on the window, in the
# PDF and the SVG 21.75 points, 29 of the window's pixels, as at 96 dots per inch, and in the
# PNG twice as high as on the window. The PDF holds its canvas image without loss.
E2E_SCREEN=3840x2160x24
. "$(dirname "$0")/lib.sh"
e2e_start_display
echo "Xft.dpi: 144" | xrdb -nocpp -retain -merge
HOME="$E2E_TMP/home"
XDG_CONFIG_HOME="$E2E_TMP/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
export HOME XDG_CONFIG_HOME
e2e_start_app env QT_SCALE_FACTOR_ROUNDING_POLICY=Round "$1"
size=$(xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = "2028x1400" ] || fail "the window is $size, not scaled by two"

e2e_shot "$E2E_TMP/window.png"

save_as() { # path
    xdotool windowfocus --sync "$WIN"
    xdotool key --clearmodifiers ctrl+s
    dialog=$(timeout 10 xdotool search --sync --name "図を保存" | head -n 1) \
        || fail "Ctrl+S opened no dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
    for _ in $(seq 50); do
        [ -s "$1" ] && break
        sleep 0.1
    done
    [ -s "$1" ] || fail "nothing was saved as $1"
    sleep 0.5
}

save_as "$E2E_TMP/figure.pdf"
pdfimages -list "$E2E_TMP/figure.pdf" | awk 'NR > 2 && $9 == "jpeg" { exit 1 }' \
    || fail "the PDF holds a JPEG: $(pdfimages -list "$E2E_TMP/figure.pdf")"
heights=$(pdftotext -bbox "$E2E_TMP/figure.pdf" - \
    | sed -n 's/.*yMin="\([0-9.]*\)".*yMax="\([0-9.]*\)">\([ＡＢO]\)<.*/\3 \1 \2/p')
[ "$(echo "$heights" | wc -l)" -eq 3 ] || fail "the PDF's letters A, B and O are not text: $heights"
echo "$heights" | awk '{ h = $3 - $2; if (h < 21.5 || h > 22) exit 1 }' \
    || fail "the PDF's letters are not 21.75 points high: $heights"

save_as "$E2E_TMP/figure.svg"
sizes=$(tr '\n' ' ' <"$E2E_TMP/figure.svg" | grep -o 'font-size="[0-9.]*"[^>]*>[ＡＢO]<' \
    | sed 's/font-size="\([0-9.]*\)".*/\1/')
[ "$(echo "$sizes" | wc -l)" -eq 3 ] || fail "the SVG's letters A, B and O are not text"
echo "$sizes" | awk '{ if ($1 < 28.5 || $1 > 29.5) exit 1 }' \
    || fail "the SVG's letters are not 29 pixels high: $sizes"

save_as "$E2E_TMP/figure.png"
# Around the letter O (canvas 365 to 400 across, 300 to 336 down) the PNG is what the window
# shows at twice the size, but for the smoothing of edges.
at="$((WX + (CANVAS_X + 365) * 2))+$((WY + (CANVAS_Y + 300) * 2))"
convert "$E2E_TMP/window.png" -crop "70x72+$at" +repage "$E2E_TMP/shown-o.png"
convert "$E2E_TMP/figure.png" -crop 70x72+730+600 +repage "$E2E_TMP/saved-o.png"
ink=$(convert "$E2E_TMP/saved-o.png" -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$ink" -gt 200 ] || fail "no letter O in the PNG where it should be ($ink dark pixels)"
apart=$(compare -metric AE -fuzz 30% "$E2E_TMP/shown-o.png" "$E2E_TMP/saved-o.png" null: 2>&1) \
    || true
[ "${apart%% *}" -lt 150 ] \
    || fail "around the letter O the PNG differs from the window in $apart of 5040 pixels"
echo "exportdpi: ok"
