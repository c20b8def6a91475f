#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window through a screen reader's eyes (AT-SPI, on a session bus of the test's own): one
# frame named by its caption, no lone degree signs, a canvas that tells only the readouts that
# are shown, and one announcement for each change a user makes. Prints what it read.
. "$(dirname "$0")/lib.sh"
e2e_start_display
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
    /usr/bin/python3 "$(dirname "$0")/screenreader.py" "$1" 2>"$E2E_TMP/reader.log" \
    || { grep -v '^dbus-daemon' "$E2E_TMP/reader.log" >&2; fail "the screen reader's view"; }
echo "screenreader: ok"
