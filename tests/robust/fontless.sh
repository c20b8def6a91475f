#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a single font installed (fontconfig given a configuration that names no font
# folder) the program still opens its window and draws the figure and its letters, in the face
# the toolkit falls back to, and keeps running until it is ended.
. "$(dirname "$0")/../e2e/lib.sh"
cat >"$E2E_TMP/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_TMP/font-cache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE="$E2E_TMP/fonts.conf"
export FONTCONFIG_FILE
[ -z "$(fc-list)" ] || fail "the empty font set still lists fonts"

e2e_start_display
e2e_start_app "$1"
shot="$E2E_TMP/fontless.png"
e2e_shot "$shot"
[ "$(e2e_pixel "$shot" 5 5)" = "C0FFC0" ] || fail "window background is not #C0FFC0"
[ "$(e2e_canvas_pixel "$shot" 425 325)" = "000000" ] || fail "no dot at O"
[ "$(e2e_canvas_pixel "$shot" 425 76)" = "000000" ] || fail "no circle outline at the top"
# The letter O beside the centre, in the face the toolkit fell back to.
[ "$(e2e_canvas_count "$shot" 370 300 35 35 000000)" -gt 20 ] || fail "no letter beside O"
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_TMP/app.log")"
e2e_quit
echo "fontless: ok"
