#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window speaks the language the locale asks for, as desktop programs choose it: Japanese,
# pixel for pixel the same, under a Japanese or the C locale, for a language it has no
# translation into and wherever LANGUAGE puts Japanese first; English where the locale or
# LANGUAGE asks for English, with the figure itself unchanged.
. "$(dirname "$0")/lib.sh"
e2e_start_display
PROGRAM=$1

# The caption's end is the same in every language; a locale this machine lacks may keep the
# rest from the window's older name property, which xdotool reads too.
E2E_CAPTION="by Morvane"

# Opens the window under the locale's variables given, screenshots it as $1.png, keeps its
# caption in CAPTION and quits.
shoot() {
    name=$1
    shift
    e2e_start_app env -u LANG "$@" "$PROGRAM"
    e2e_shot "$E2E_TMP/$name.png"
    CAPTION=$(xprop -id "$WIN" -notype _NET_WM_NAME | sed 's/^_NET_WM_NAME = "\(.*\)"$/\1/')
    e2e_quit
}
# Differing pixels of two screenshots, the whole screen or the part given as WxH+X+Y.
differing() {
    if [ $# -eq 3 ]; then
        convert "$E2E_TMP/$1.png" -crop "$3" +repage "$E2E_TMP/a.png"
        convert "$E2E_TMP/$2.png" -crop "$3" +repage "$E2E_TMP/b.png"
        compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
    else
        compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 || true
    fi
}

shoot c LANG=C.UTF-8
while read -r name variables; do
    # shellcheck disable=SC2086
    shoot "$name" $variables
    [ "$(differing c "$name")" = 0 ] || fail "under $variables the window is not the C locale's"
    [ "$CAPTION" = "円周角の定理　　 by Morvane" ] || fail "under $variables the caption is $CAPTION"
done <<'JAPANESE'
japanese LANG=ja_JP.UTF-8
unset LANGUAGE=
untranslated LANG=fr_FR.UTF-8
c-ignores-language LC_ALL=C LANGUAGE=en LANG=en_US.UTF-8
japanese-first LANGUAGE=ja:en LANG=en_US.UTF-8
JAPANESE

shoot english LANG=en_US.UTF-8
[ "$CAPTION" = "Inscribed Angle Theorem    by Morvane" ] || fail "the caption is $CAPTION"
shoot english-second LANGUAGE=fr:en LANG=fr_FR.UTF-8
[ "$(differing english english-second)" = 0 ] || fail "English is not the same English"
canvas="878x630+$((WX + 16))+$((WY + 56))"
[ "$(differing c english "$canvas")" = 0 ] || fail "the figure is not the same in English"
top_row="1014x56+$WX+$WY"
[ "$(differing c english "$top_row")" -gt 500 ] || fail "the top row is not English"
echo "language: ok"
