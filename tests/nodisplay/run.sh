#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program ends at once with status 2 and one line on stderr that names
# DISPLAY, in the locale's language; it neither crashes nor leaves a core behind.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: LANG=$lang: $*" >&2
    echo "stderr was:" >&2
    cat stderr.txt >&2
    exit 1
}

# Each locale with a word its message holds.
while read -r lang word; do
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang" timeout 20 "$program" >stdout.txt 2>stderr.txt || status=$?
    [ "$status" -eq 2 ] || fail "exit status $status, not 2"
    [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "stderr holds $(wc -l <stderr.txt) lines, not 1"
    grep -q DISPLAY stderr.txt || fail "stderr does not mention DISPLAY"
    grep -q "$word" stderr.txt || fail "stderr does not say '$word'"
    [ ! -s stdout.txt ] || fail "stdout is not empty"
    ! ls core* >/dev/null 2>&1 || fail "a core file was left"
done <<'LOCALES'
C.UTF-8 no display found
en_US.UTF-8 no display found
ja_JP.UTF-8 画面が見つかりません
LOCALES
echo "nodisplay: ok"
