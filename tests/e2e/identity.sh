#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Who the window is, for task bars and window lists: its class is the menu entry's
# StartupWMClass whatever the program file is called, and it carries the program's icon, the
# installed one where the icon theme has it, else the one built in.
. "$(dirname "$0")/lib.sh"
e2e_start_display
PROGRAM=$(readlink -f "$1")

entry="$(dirname "$0")/../../data/org.enshukaku.Enshukaku.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the menu entry names no StartupWMClass"

# The numbers of the window's _NET_WM_ICON, one a line: width, height and the pixels as ARGB
# of each size in turn.
icon_numbers() {
    xprop -len 100000000 -id "$WIN" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON \
        | sed 's/^_NET_WM_ICON //' | tr -d ' ' | tr ',' '\n'
}
icon_sizes() {
    icon_numbers | awk '{ v[n++] = $1 }
        END { for (p = 0; p + 1 < n; p += 2 + v[p] * v[p + 1]) printf "%sx%s ", v[p], v[p + 1] }'
}
# The pixel (x, y) of the icon `size` pixels wide, as a number: size x y.
icon_pixel() {
    icon_numbers | awk -v s="$1" -v x="$2" -v y="$3" '{ v[n++] = $1 }
        END { for (p = 0; p + 1 < n; p += 2 + v[p] * v[p + 1])
                  if (v[p] == s) printf "%.0f", v[p + 2 + y * s + x] }'
}
MINT=4290838464  # opaque #C0FFC0, and so on
WHITE=4294967295
BLACK=4278190080
RED=4294901760

# Started under another file name, and where no icon theme has the program's icon.
mkdir -p "$E2E_TMP/nothing"
ln -s "$PROGRAM" "$E2E_TMP/renamed"
e2e_start_app env XDG_DATA_DIRS="$E2E_TMP/nothing" XDG_DATA_HOME="$E2E_TMP/nothing" \
    "$E2E_TMP/renamed"
class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is '$class', the menu entry's '$wm_class'"
sizes=$(icon_sizes)
[ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ] \
    || fail "the built-in icon comes in the sizes $sizes"
# The 256-pixel icon: mint at its left edge, white inside the circle, O's black dot.
for at in "16 128 $MINT" "170 100 $WHITE" "128 132 $BLACK"; do
    # shellcheck disable=SC2086
    set -- $at
    [ "$(icon_pixel 256 "$1" "$2")" = "$3" ] \
        || fail "the built-in icon at ($1, $2) is $(icon_pixel 256 "$1" "$2"), not $3"
done
e2e_quit

# An icon theme with the program's icon: a red square of 32 pixels.
theme="$E2E_TMP/share/icons/hicolor"
mkdir -p "$theme/32x32/apps"
printf '[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n' \
    >"$theme/index.theme"
convert -size 32x32 xc:red "PNG32:$theme/32x32/apps/org.enshukaku.Enshukaku.png"
e2e_start_app env XDG_DATA_DIRS="$E2E_TMP/share" XDG_DATA_HOME="$E2E_TMP/nothing" "$PROGRAM"
[ "$(icon_sizes)" = "32x32 " ] || fail "the installed icon comes in the sizes $(icon_sizes)"
[ "$(icon_pixel 32 5 20)" = "$RED" ] || fail "the window's icon is not the installed one"
e2e_quit
echo "identity: ok"
