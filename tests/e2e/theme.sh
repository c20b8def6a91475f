#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window keeps its own look under any desktop: with qt6ct's dark colour scheme, the Fusion
# style and a large italic serif as the desktop's font, with GTK's dark Adwaita theme, or with
# another style asked for, the captions, ticked and disabled check boxes, option buttons, a
# readout and a focus mark match the window on a desktop that asks for nothing, but for a few
# pixels.
. "$(dirname "$0")/lib.sh"
e2e_start_display

dpkg-query -W qt6ct qt6-gtk-platformtheme >/dev/null || fail "a desktop theme is not installed"
scheme=/usr/share/qt6ct/colors/darker.conf
mkdir -p "$E2E_TMP/config/qt6ct"
cat >"$E2E_TMP/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Serif,14,-1,5,400,1,0,0,0,0,0,0,0,0,0,1"
CONF

# The window after ticking "点Ｐ", "∠ＡＰＢ" and "円周角" and one Tab, in the file $1, under
# the environment that the other arguments set.
window_shot() {
    shot=$1
    shift
    e2e_start_app env "$@" "$PROGRAM"
    for box in "920 72" "920 104" "920 140"; do  # 点Ｐ ∠ＡＰＢ 円周角
        e2e_click $box
    done
    xdotool key Tab
    xdotool mousemove 0 0  # onto the window's background, where nothing is hovered
    sleep 0.5
    import -window "$WIN" "$shot"
    e2e_quit
}

PROGRAM=$1
window_shot "$E2E_TMP/default.png" QT_QPA_PLATFORMTHEME= QT_STYLE_OVERRIDE=
for desktop in \
    "qt6ct-dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$E2E_TMP/config" \
    "adwaita-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark" \
    "windows-style QT_STYLE_OVERRIDE=Windows"; do
    # shellcheck disable=SC2086
    set -- $desktop
    name=$1
    shift
    window_shot "$E2E_TMP/$name.png" "$@"
    differ=$(compare -metric AE "$E2E_TMP/default.png" "$E2E_TMP/$name.png" null: 2>&1) || true
    [ "$differ" -le 20 ] 2>/dev/null || fail "under the $name desktop $differ pixels differ"
done
echo "theme: ok"
