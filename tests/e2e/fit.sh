#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 1920x1080 desktop scaled by two the window at its own size (2028x1400 screen pixels)
# would not fit: it opens at the largest factor that does, 1564x1080, the whole layout on the
# screen down to 終了, and P's drag lands where the pointer is. E2E_KEEP_SHOTS=DIR keeps the
# screenshot there.
E2E_SCREEN=1920x1080x24
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app env QT_SCALE_FACTOR=2 "$1"

eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" -eq 1564 ] && [ "$HEIGHT" -eq 1080 ] || fail "window is ${WIDTH}x$HEIGHT, not 1564x1080"
# Each window pixel is 540 / 700 desktop pixels, each of them two screen pixels.
E2E_F=$(awk 'BEGIN { print 2 * 540 / 700 }')
E2E_OX=$WX
E2E_OY=$WY

e2e_scaled_drag_p
shot="$E2E_TMP/fitted.png"
e2e_shot "$shot"
[ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$shot" "$E2E_KEEP_SHOTS/fit-scale2.png"
# shellcheck disable=SC2046
n=$(e2e_count_round "$shot" $(e2e_at 193 383) 6 FF0000)
[ "$n" -gt 60 ] || fail "P's red dot is not where the drag ended ($n red pixels)"
# shellcheck disable=SC2046
n=$(e2e_count_round "$shot" $(e2e_at 358 148) 8 FF0000)
[ "$n" -eq 0 ] || fail "$n red pixels left at P's start"
# 終了, at the bottom of the layout, is on the screen and ends the program.
# shellcheck disable=SC2046
xdotool mousemove --sync $(e2e_at 952 672) click 1
e2e_wait_exit
[ "$E2E_APP_STATUS" -eq 0 ] || fail "終了 ended the program with status $E2E_APP_STATUS"
echo "fit: ok"
