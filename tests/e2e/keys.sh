#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard shortcuts on the real window: Ctrl+C puts the figure on the clipboard as a PNG
# image twice the drawing area's size; Ctrl+S offers the dated name in the home folder, saves
# nothing when cancelled and the figure at 192 dpi when confirmed; F1 opens "使い方" and Esc
# closes it; Ctrl+P asks for the name as "印刷" does; Ctrl+Q ends the program with status 0.
. "$(dirname "$0")/lib.sh"
e2e_start_display
HOME="$E2E_TMP/home"
mkdir -p "$HOME"
export HOME
e2e_start_app "$1"

# Without a window manager nothing gives a window the keyboard focus but the test.
focus() { xdotool windowfocus --sync "$1"; }
key() {
    xdotool key --clearmodifiers "$1"
    sleep 0.5
}
window_named() { timeout 10 xdotool search --sync --name "$1" | head -n 1; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
files_in_home() { ls "$HOME"; }  # the hidden settings of the toolkit aside

focus "$WIN"
key ctrl+c
targets=$(timeout 5 xclip -selection clipboard -t TARGETS -o) || fail "nothing on the clipboard"
echo "$targets" | grep -qx "image/png" || fail "the clipboard offers no image/png: $targets"
timeout 5 xclip -selection clipboard -t image/png -o >"$E2E_TMP/copy.png"
[ "$(identify -format %wx%h "$E2E_TMP/copy.png")" = "1748x1252" ] \
    || fail "the copied image is $(identify -format %wx%h "$E2E_TMP/copy.png")"

key ctrl+s
dialog=$(window_named "図を保存") || fail "Ctrl+S opened no dialog titled 図を保存"
focus "$dialog"
key Escape
shown "図を保存" && fail "Esc left the save dialog open"
[ -z "$(files_in_home)" ] || fail "a cancelled save wrote $(files_in_home)"

focus "$WIN"
key ctrl+s
dialog=$(window_named "図を保存") || fail "Ctrl+S opened no dialog the second time"
focus "$dialog"
key Return
for _ in $(seq 50); do
    [ -n "$(files_in_home)" ] && break
    sleep 0.1
done
saved="$HOME/$(files_in_home)"
case "$saved" in
*/円周角_[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9].png) ;;
*) fail "the figure was saved as $saved" ;;
esac
[ "$(identify -units PixelsPerInch -format '%wx%h %x' "$saved")" = "1748x1252 192" ] \
    || fail "the saved PNG is $(identify -units PixelsPerInch -format '%wx%h %x' "$saved")"

focus "$WIN"
key F1
help=$(window_named "使い方") || fail "F1 opened no window titled 使い方"
focus "$help"
key Escape
shown "使い方" && fail "Esc left the help window open"

focus "$WIN"
key ctrl+p
name=$(window_named "印刷") || fail "Ctrl+P did not ask for the name"
focus "$name"
key Escape
shown "印刷" && fail "Esc left the name dialog open"

focus "$WIN"
key ctrl+q
e2e_wait_exit
[ "$E2E_APP_STATUS" -eq 0 ] || fail "Ctrl+Q ended the program with status $E2E_APP_STATUS"
echo "keys: ok"
