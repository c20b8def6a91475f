#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program ends at once with status 2 and one line on stderr that names
# both WAYLAND_DISPLAY and DISPLAY, in the locale's language; it neither crashes nor leaves a
# core behind. A variable that names a display server nobody runs counts as none, and so does a
# Wayland session whose compositor is not there.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 runtime  # no compositor's socket in it
failures=0

fail() {
    echo "FAIL: $case, LANG=$lang: $*" >&2
    echo "stderr was:" >&2
    cat stderr.txt >&2
    failures=$((failures + 1))
}

# Runs the program under the locale $lang with the settings that follow `word`, which its one
# line must say.
check() { # word [setting...]
    word=$1
    shift
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u LANGUAGE \
        -u LC_ALL -u LC_MESSAGES LANG="$lang" XDG_RUNTIME_DIR="$work/runtime" "$@" \
        timeout 20 "$program" >stdout.txt 2>stderr.txt || status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, not 2"
    [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "stderr holds $(wc -l <stderr.txt) lines, not 1"
    grep -q 'WAYLAND_DISPLAY.* DISPLAY' stderr.txt || fail "stderr does not name both variables"
    grep -q "$word" stderr.txt || fail "stderr does not say '$word'"
    [ ! -s stdout.txt ] || fail "stdout is not empty"
    ! ls core* >/dev/null 2>&1 || fail "a core file was left"
}

lang=C.UTF-8
while read -r case settings; do
    # shellcheck disable=SC2086
    check "no display found" $settings
done <<'CASES'
nothing
no-compositor WAYLAND_DISPLAY=wayland-nobody
no-compositor-path WAYLAND_DISPLAY=/nonexistent/wayland-0
wayland-session XDG_SESSION_TYPE=wayland
no-x-server DISPLAY=:999
both-absent WAYLAND_DISPLAY=wayland-nobody DISPLAY=:999
wayland-asked QT_QPA_PLATFORM=wayland
either-asked QT_QPA_PLATFORM=wayland;xcb
x11-asked QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-nobody
CASES

# The line speaks the locale's language.
case=nothing
while read -r lang word; do
    check "$word"
done <<'LOCALES'
en_US.UTF-8 no display found
ja_JP.UTF-8 画面が見つかりません
LOCALES

[ "$failures" -eq 0 ] || exit 1
echo "nodisplay: ok"
