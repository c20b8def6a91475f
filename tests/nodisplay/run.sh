#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program ends at once with status 2 and one line on stderr that names
# DISPLAY; it neither crashes nor leaves a core behind.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

status=0
env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout 20 "$program" \
    >stdout.txt 2>stderr.txt || status=$?

fail() {
    echo "FAIL: $*" >&2
    echo "stderr was:" >&2
    cat stderr.txt >&2
    exit 1
}
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
[ "$(wc -l <stderr.txt)" -eq 1 ] || fail "stderr holds $(wc -l <stderr.txt) lines, not 1"
grep -q DISPLAY stderr.txt || fail "stderr does not mention DISPLAY"
[ ! -s stdout.txt ] || fail "stdout is not empty"
! ls core* >/dev/null 2>&1 || fail "a core file was left"
echo "nodisplay: ok"
