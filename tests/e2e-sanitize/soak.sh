#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program built with the sanitizers, under the test's own X server: a few thousand seeded
# random pointer events (moves, clicks and drags on the canvas and on the controls, never on
# 印刷, whose dialogs would wait for an answer, nor on 終了), then 終了, which must end it with
# status 0 and without any report of the sanitizers.
# Usage: soak.sh PROGRAM; ENSHUKAKU_SOAK_EVENTS and ENSHUKAKU_SOAK_SEED change the run.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
EVENTS=${ENSHUKAKU_SOAK_EVENTS:-3000}
SEED=${ENSHUKAKU_SOAK_SEED:-1}
: "${LSAN_OPTIONS:=suppressions=$here/../robust/leaks.supp}"
export LSAN_OPTIONS QT_QPA_PLATFORM=xcb

e2e_start_display
e2e_start_app "$1"

alive() {
    kill -0 "$E2E_APP_PID" 2>/dev/null && return
    cat "$E2E_TMP/app.log" >&2
    fail "the program ended during the events (seed $SEED)"
}

# The program's processor time so far, in clock ticks.
busy_ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_APP_PID/stat"; }

# Waits until the program has worked off every queued event: no processor time for half a second.
wait_idle() {
    last=-1
    for _ in $(seq 120); do
        now=$(busy_ticks)
        [ "$now" = "$last" ] && return
        last=$now
        sleep 0.5
    done
    fail "the program is still busy a minute after the last event"
}

# xdotool commands for one batch of random actions at screen pixels, and a count of the X
# events they cause after the last line ("# events N"). Positions fall on the canvas (most of
# them near the circle, where P, A and B are grabbed, the rest out to the radius handle), on
# the right-hand column of boxes and buttons, or on the top row; never within a few pixels of
# 印刷 or 終了.
actions() { # seed events
    awk -v seed="$1" -v budget="$2" -v wx="$WX" -v wy="$WY" '
    function inside(x, y, l, t, w, h) {
        return x >= l - 4 && x < l + w + 4 && y >= t - 4 && y < t + h + 4
    }
    function pick(    k, r, a, x, y) {
        do {
            k = rand()
            if (k < 0.55) {
                r = rand() < 0.6 ? 225 + 50 * rand() : 400 * rand()
                a = 6.283 * rand()
                x = 18 + 425 + r * cos(a); y = 58 + 325 - r * sin(a)
                if (x < 18) x = 18; if (x > 895) x = 895; if (y < 58) y = 58; if (y > 687) y = 687
            } else if (k < 0.8) {
                x = 905 + 100 * rand(); y = 60 + 580 * rand()
            } else {
                x = 140 + 870 * rand(); y = 4 + 42 * rand()
            }
        } while (inside(x, y, 256, 16, 57, 25) || inside(x, y, 912, 656, 81, 33))
        X = int(wx + x); Y = int(wy + y)
    }
    function button(    k) { k = rand(); return k < 0.85 ? 1 : (k < 0.95 ? 3 : 2) }
    BEGIN {
        srand(seed)
        while (events < budget) {
            kind = rand()
            pick()
            if (kind < 0.4) {
                print "mousemove", X, Y; events += 1
            } else if (kind < 0.7) {
                print "mousemove", X, Y; print "click", button(); events += 3
            } else {
                b = button()
                print "mousemove", X, Y; print "mousedown", b
                n = 2 + int(10 * rand())
                for (step = 0; step < n; step++) { pick(); print "mousemove", X, Y }
                print "mouseup", b; events += n + 3
            }
            print "sleep 0.01"
        }
        print "# events", events
    }'
}

# Batches of about a hundred events, so that a crash is told at once with its report.
sent=0
batch=0
while [ "$sent" -lt "$EVENTS" ]; do
    batch=$((batch + 1))
    actions $((SEED * 1000 + batch)) 100 >"$E2E_TMP/batch.xdo"
    grep -v '^#' "$E2E_TMP/batch.xdo" | xdotool - || fail "xdotool could not send batch $batch"
    sent=$((sent + $(sed -n 's/^# events //p' "$E2E_TMP/batch.xdo")))
    alive
done
wait_idle
alive

e2e_click 952 672
e2e_wait_exit
if [ "$E2E_APP_STATUS" -ne 0 ] || grep -q -E 'Sanitizer|runtime error' "$E2E_TMP/app.log"; then
    cat "$E2E_TMP/app.log" >&2
    fail "終了 after $sent events (seed $SEED) ended the program with status $E2E_APP_STATUS"
fi
echo "soak: ok, $sent random pointer events"
