#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window after start-up: caption, the dots of O, A and B, the circle outline and the radius
# handle where they belong; "終了" ends the program with status 0.
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app "$1"

shot="$E2E_TMP/startup.png"
e2e_shot "$shot"
[ "$(e2e_pixel "$shot" 5 5)" = "C0FFC0" ] || fail "window background is not #C0FFC0"
[ "$(e2e_canvas_pixel "$shot" 425 325)" = "000000" ] || fail "no dot at O"
[ "$(e2e_canvas_pixel "$shot" 233 485)" = "000000" ] || fail "no dot at A"
[ "$(e2e_canvas_pixel "$shot" 616 486)" = "000000" ] || fail "no dot at B"
[ "$(e2e_canvas_pixel "$shot" 425 76)" = "000000" ] || fail "no circle outline at the top"
[ "$(e2e_canvas_pixel "$shot" 425 200)" = "FFFFFF" ] || fail "the inside of the circle is not white"
[ "$(e2e_canvas_pixel "$shot" 679 79)" = "0000FF" ] || fail "no radius handle"

e2e_quit
echo "startup: ok"
