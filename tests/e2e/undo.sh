#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and redo on the real window: Ctrl+Z takes back a drag of P that wiped a memo, a change
# of the radius that unticked every display box, and "初期画面", each to the very pixel of the
# window before it; Ctrl+Shift+Z and Ctrl+Y bring back the window after it. With
# E2E_KEEP_SHOTS naming a folder, the screenshots are left there.
. "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_app "$1"

# Without a window manager nothing gives a window the keyboard focus but the test.
xdotool windowfocus --sync "$WIN"
key() {
    xdotool key --clearmodifiers "$1"
    sleep 0.5
}

# The window alone, with the pointer resting on its background, not over a control.
shot() {
    xdotool mousemove $((WX + 4)) $((WY + 696))
    sleep 0.3
    import -window root -crop "1014x700+$WX+$WY" +repage "$E2E_TMP/$1.png"
    [ -z "${E2E_KEEP_SHOTS:-}" ] || cp "$E2E_TMP/$1.png" "$E2E_KEEP_SHOTS/"
}
differing() { compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 || true; }
expect_same() { # shot shot what
    [ "$(differing "$1" "$2")" = "0" ] || fail "$3: $(differing "$1" "$2") pixels differ"
}
expect_changed() { # shot shot what
    [ "$(differing "$1" "$2")" != "0" ] || fail "$3 changed nothing on the screen"
}
# Shows that the action took `before` to `after`, that Ctrl+Z brings `before` back and the
# redo key `after`.
expect_undone_and_redone() { # before after redo-key what
    key ctrl+z
    shot "$1-undone"
    expect_same "$1" "$1-undone" "undo of $4"
    key "$3"
    shot "$2-redone"
    expect_same "$2" "$2-redone" "redo of $4 by $3"
}

MEMO="612 24"
POINT_P="920 72"
# The other display boxes' tick squares: ∠ＡＰＢ, 円周角, ∠ＡＯＢ, 中心角, 弧ＡＢ, 補助線.
BOXES="920,104 920,140 920,220 920,260 920,338 920,540"

# P shown and a memo across the figure, then P dragged from 110 to 180 degrees, which wipes
# the memo.
e2e_click $POINT_P
e2e_click $MEMO
e2e_canvas_drag 120 460 720 500
e2e_click $MEMO
shot memo
e2e_canvas_drag 340 90 175 325
shot drag-wiped-memo
expect_changed memo drag-wiped-memo "the drag of P"
expect_undone_and_redone memo drag-wiped-memo ctrl+shift+z "the drag that wiped the memo"
key ctrl+z

# Every display box ticked, then the radius handle dragged from 250 to 200, which unticks them.
for box in $BOXES; do
    e2e_click "${box%,*}" "${box#*,}"
done
shot boxes
e2e_canvas_drag 675 75 625 75 5
shot radius-unticked
expect_changed boxes radius-unticked "the change of the radius"
expect_undone_and_redone boxes radius-unticked ctrl+y "the radius change that unticked the boxes"
key ctrl+z

# With the grid, a trace, P moved and a memo, "初期画面" brings back the start.
e2e_click 960 24
e2e_click 952 416
e2e_canvas_drag 340 90 560 130
e2e_click $MEMO
e2e_canvas_drag 60 560 820 80
e2e_click $MEMO
shot lesson
e2e_click 192 24
shot initial-screen
expect_changed lesson initial-screen "初期画面"
expect_undone_and_redone lesson initial-screen ctrl+shift+z "初期画面"

e2e_quit
echo "undo: ok"
