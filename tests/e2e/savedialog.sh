#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The save dialog typed into for real, the program traced by strace. It starts in the home
# folder and never lists the folder the toolkit remembers from an earlier run; listing a
# folder, as the typed path's completion does, opens none of its files (the toolkit's own
# dialog reads a file whose name tells nothing of its kind, and as root a read of /proc/kmsg
# keeps the program waiting for ever); a typed absolute path is taken as typed, a missing
# folder told and nothing written elsewhere; a folder named with a double quote takes the
# file; and a name too long leaves the dialog open with nothing written.
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
APP=""
trap '[ -n "$APP" ] && kill "$APP" 2>/dev/null; e2e_cleanup' EXIT
command -v strace >/dev/null || fail "strace is not installed"
e2e_start_display

home="$E2E_TMP/home"
config="$E2E_TMP/config"
special="$E2E_TMP/special"
trace="$E2E_TMP/trace"
missing="/zz-enshukaku-$$"
mkdir -p "$home$missing" "$home/a\"b" "$config" "$special"
[ ! -e "$missing" ] || fail "$missing exists"
# Files whose names tell nothing of their kind.
echo notes >"$special/notes"
echo more >"$special/kmsg"

# Waits until $1 windows titled 図を保存 are shown.
wait_for_windows() {
    for _ in $(seq 50); do
        shown=$(xdotool search --onlyvisible --name '^図を保存$' 2>/dev/null | wc -l) || true
        [ "$shown" -eq "$1" ] && sleep 0.3 && return 0
        sleep 0.1
    done
    return 1
}

save_dialog() {
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    xdotool key ctrl+s
    wait_for_windows 1 || fail "$what: no save dialog"
    dialog=$(xdotool search --onlyvisible --name '^図を保存$' | head -1)
}

# Waits, up to five seconds, until the message shown over the dialog has the keyboard, so that
# a key pressed next reaches it and not the dialog beneath (the program runs traced, slowly).
wait_for_message_focus() {
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name '^図を保存$' | grep -vx "$dialog" | head -1)
        [ -n "$box" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && return 0
        sleep 0.1
    done
}

# Starts the program traced, with the toolkit remembering the folder $1; APP is its own pid.
start_traced() {
    what=$1
    printf '[FileDialog]\nlastVisited=file://%s\nviewMode=Detail\n' "$1" >"$config/QtProject.conf"
    e2e_start_app env HOME="$home" XDG_CONFIG_HOME="$config" \
        timeout 100 strace -f -e trace=open,openat -o "$trace" "$PROGRAM"
    APP=$(xdotool getwindowpid "$WIN")
}

# The lines of the trace that open $1 ("dir" for folders opened to be listed).
opened() { # path [dir]
    if [ "${2:-}" = dir ]; then grep -F "\"$1\"" "$trace" | grep O_DIRECTORY || true
    else grep -F "\"$1\"" "$trace" | grep -v O_DIRECTORY || true
    fi
}

quit() {
    e2e_quit
    APP=""
}

start_traced "$special"
save_dialog
[ -z "$(opened "$special" dir)" ] || fail "the remembered folder is listed: $(opened "$special" dir)"
xdotool type --delay 40 "$special/x.png"
sleep 1
for file in "$special/notes" "$special/kmsg"; do
    [ -z "$(opened "$file")" ] || fail "listing a folder opens its file: $(opened "$file")"
done
[ -n "$(opened "$special" dir)" ] || fail "the typed folder is not listed: the trace sees nothing"

xdotool key ctrl+a
xdotool type "$missing/x.png"
xdotool key Return
wait_for_windows 2 || fail "a missing folder is not told"
wait_for_message_focus
xdotool key Return
wait_for_windows 1 || fail "the dialog does not stay open once the missing folder is told"
[ ! -e "$home$missing/x.png" ] || fail "$missing/x.png was written in the home folder"

xdotool key ctrl+a
xdotool type --delay 5 "$(printf '%300s' '' | tr ' ' a)"
xdotool key Return
sleep 1
wait_for_windows 1 || fail "a name of 300 letters closes the dialog"
xdotool key ctrl+a
xdotool type 'a"b/x'
xdotool key Return
wait_for_windows 0 || fail "a folder named a\"b does not take the file"
for _ in $(seq 50); do
    [ -s "$home/a\"b/x.png" ] && break
    sleep 0.1
done
[ -s "$home/a\"b/x.png" ] || fail "not saved in the folder a\"b: $(ls -R "$home")"
[ "$(find "$home" -type f | wc -l)" -eq 1 ] || fail "more is written: $(find "$home" -type f)"
quit

# Listing /proc as root reads /proc/kmsg, which waits for the kernel's next message.
if [ "$(id -u)" -eq 0 ]; then
    start_traced /proc
    save_dialog
    [ -z "$(opened /proc dir)" ] || fail "/proc: the remembered folder is listed"
    xdotool key Escape
    wait_for_windows 0 || fail "/proc: the save dialog does not answer Esc"
    save_dialog
    xdotool type --delay 40 /proc/x.png
    sleep 1
    xdotool key Escape
    wait_for_windows 0 || fail "/proc: after /proc/x.png the save dialog does not answer Esc"
    quit
    read_there=$(grep -E '"/proc/[^/"]+"' "$trace" | grep -v O_DIRECTORY \
        | grep -vE '"/proc/(self|thread-self|[0-9]+)"') || true
    [ -z "$read_there" ] || fail "/proc: files of /proc are opened: $read_there"
else
    echo "savedialog: not root, /proc/kmsg is not tried"
fi
echo "savedialog: ok"
