#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs answer the standard keys under every desktop theme, typed for real: Esc cancels
# the name prompt and the save dialog, and in the save dialog's name field Ctrl+A, the arrows
# and Enter edit and save the name, on a desktop that names no theme, under qt6ct (whose own
# settings the program does not take) and under GTK's theme.
. "$(dirname "$0")/lib.sh"
e2e_start_display
dpkg-query -W qt6ct qt6-gtk-platformtheme >/dev/null || fail "a desktop theme is not installed"

# Waits until a window titled $1 is shown (status 0) or until it is gone (with $2 = gone).
wait_for_dialog() {
    for _ in $(seq 50); do
        shown=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ "${2:-}" = gone ]; then [ -z "$shown" ] && return 0
        else [ -n "$shown" ] && sleep 0.5 && return 0
        fi
        sleep 0.1
    done
    return 1
}

# Opens the dialog titled $2 with a key or a click (key k, or click x y).
open_dialog() { # what title how...
    what=$1
    title=$2
    shift 2
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    case $1 in
    key) xdotool key "$2" ;;
    click) e2e_click "$2" "$3" ;;
    esac
    wait_for_dialog "$title" || fail "$what: no dialog $title"
}

esc_cancels() { # what title how...
    open_dialog "$@"
    xdotool key Escape
    wait_for_dialog "$title" gone || fail "$theme: Esc leaves the dialog $title open"
}

for theme in "" qt6ct gtk3; do
    home="$E2E_TMP/home-${theme:-none}"
    mkdir -p "$home" "$E2E_TMP/config-${theme:-none}"
    e2e_start_app env QT_QPA_PLATFORMTHEME="$theme" HOME="$home" \
        XDG_CONFIG_HOME="$E2E_TMP/config-${theme:-none}" "$1"
    esc_cancels "${theme:-no theme}" 印刷 click 284 28
    esc_cancels "${theme:-no theme}" 図を保存 key ctrl+s
    # The offered name is replaced, a letter put in the middle, and the figure saved.
    open_dialog "${theme:-no theme}" 図を保存 key ctrl+s
    xdotool key ctrl+a
    xdotool type ab
    xdotool key Left
    xdotool type X
    xdotool key Return
    wait_for_dialog 図を保存 gone || fail "${theme:-no theme}: Enter leaves the save dialog open"
    for _ in $(seq 50); do
        [ -s "$home/aXb.png" ] && break
        sleep 0.1
    done
    [ -s "$home/aXb.png" ] || fail "${theme:-no theme}: not saved as aXb.png: $(ls "$home")"
    e2e_quit
done
echo "dialogkeys: ok"
