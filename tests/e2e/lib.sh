# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests: the real program under the test's own X server,
# driven with xdotool and checked by screenshots. Source it; positions are window pixels.
set -eu

# The window speaks Japanese, its own language, whatever the locale of the one who runs the
# tests; a test that wants another language gives the program its own locale.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=""
E2E_APP_PID=""
CANVAS_X=18  # the canvas's drawing area in the window: its place plus its border
CANVAS_Y=58
# The desktop's scale factor given to the program as QT_SCALE_FACTOR (a whole number): each
# window pixel is this many screen pixels wide and high. Positions stay in window pixels.
E2E_SCALE=${E2E_SCALE:-1}

e2e_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts an X server of its own on a free display number. The window opens there, not on a
# Wayland desktop that the tests may run in. The server never resets: a reset when its last
# client leaves would drop what xrdb set for the program to read.
e2e_start_display() {
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>"$E2E_TMP/display" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.1
    done
    [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    DISPLAY=":$(cat "$E2E_TMP/display")"
    export DISPLAY
    # On a busy machine the server can take a moment before it answers its first client.
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "Xvfb on $DISPLAY does not answer: $(cat "$E2E_TMP/xvfb.log")"
}

# Starts the program and waits for its window, captioned E2E_CAPTION; sets WIN and the
# window's place WX, WY.
E2E_CAPTION=${E2E_CAPTION:-円周角の定理}
e2e_start_app() {
    # The pointer starts at the screen's centre, as on a fresh server, not on a control that an
    # earlier window of the test left it over.
    # shellcheck disable=SC2046
    xdotool mousemove $(xdotool getdisplaygeometry | awk '{ print int($1 / 2), int($2 / 2) }')
    "$@" >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    WIN=$(timeout 20 xdotool search --sync --name "$E2E_CAPTION" | head -n 1) || true
    [ -n "$WIN" ] || fail "no window captioned $E2E_CAPTION"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X
    WY=$Y
}

# Waits for the program to end by itself, and sets E2E_APP_STATUS to its exit status.
e2e_wait_exit() {
    for _ in $(seq 50); do
        kill -0 "$E2E_APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_APP_PID" 2>/dev/null && fail "the program did not end"
    E2E_APP_STATUS=0
    wait "$E2E_APP_PID" || E2E_APP_STATUS=$?
    E2E_APP_PID=""
}

# Clicks "終了" and expects the program to end by itself with status 0.
e2e_quit() {
    e2e_click 952 672
    e2e_wait_exit
    [ "$E2E_APP_STATUS" -eq 0 ] || fail "終了 ended the program with status $E2E_APP_STATUS"
}

# Pointer actions at window pixels; the canvas variants take canvas pixels.
e2e_click() {
    xdotool mousemove --sync $((WX + $1 * E2E_SCALE)) $((WY + $2 * E2E_SCALE)) click 1
    sleep 0.2
}
e2e_canvas_drag() {
    xdotool mousemove --sync $((WX + (CANVAS_X + $1) * E2E_SCALE)) \
        $((WY + (CANVAS_Y + $2) * E2E_SCALE)) mousedown 1
    steps=${5:-10}
    for i in $(seq "$steps"); do
        x=$(( $1 + ($3 - $1) * i / steps ))
        y=$(( $2 + ($4 - $2) * i / steps ))
        xdotool mousemove --sync $((WX + (CANVAS_X + x) * E2E_SCALE)) \
            $((WY + (CANVAS_Y + y) * E2E_SCALE))
    done
    xdotool mouseup 1
    sleep 0.3
}

e2e_shot() { import -window root "$1"; }

# A window's place and size on the screen without its frame: x y width height.
e2e_inside() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# The rectangle of a window with the frame its window manager draws round it (none without
# one): left top right bottom, the right and bottom edges excluded.
e2e_framed() {
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    # shellcheck disable=SC2046
    set -- $(e2e_inside "$1") "${extents:-0,0,0,0}"
    echo "$5" | awk -F, -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
        '{ print x - $1, y - $3, x + w + $2, y + h + $4 }'
}

# The colour of a window pixel in a screenshot, as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:p{$((WX + $2 * E2E_SCALE)),$((WY + $3 * E2E_SCALE))}]" info: \
        | cut -c1-6
}
e2e_canvas_pixel() { e2e_pixel "$1" $((CANVAS_X + $2)) $((CANVAS_Y + $3)); }

# How many screen pixels of `colour` lie in a box of the canvas: left top width height.
e2e_canvas_count() {
    s=$E2E_SCALE
    box="$(($4 * s))x$(($5 * s))+$((WX + (CANVAS_X + $2) * s))+$((WY + (CANVAS_Y + $3) * s))"
    convert "$1" -crop "$box" +repage \
        -fill black +opaque "#$6" -fill white -opaque "#$6" -format "%[fx:round(mean*w*h)]" info:
}

# For a window shown at a factor that need not be whole: E2E_F screen pixels per window pixel,
# the window's point (0, 0) at screen (E2E_OX, E2E_OY). Prints the screen point of window
# point (x, y), rounded.
e2e_at() { awk -v f="$E2E_F" -v ox="$E2E_OX" -v oy="$E2E_OY" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d\n", ox + x * f + 0.5, oy + y * f + 0.5 }'; }
# How many pixels of `colour` lie in the square of `reach` screen pixels round screen (x, y).
e2e_count_round() { # shot x y reach colour
    convert "$1" -crop "$((2 * $4 + 1))x$((2 * $4 + 1))+$(($2 - $4))+$(($3 - $4))" +repage \
        -fill black +opaque "#$5" -fill white -opaque "#$5" -format "%[fx:round(mean*w*h)]" info:
}
e2e_screen_pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
# Ticks 点Ｐ and drags P from 110 to 180 degrees, in window pixels through e2e_at.
e2e_scaled_drag_p() {
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(e2e_at 920 72) click 1
    sleep 0.3
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(e2e_at 358 148) mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        # shellcheck disable=SC2046
        xdotool mousemove --sync $(e2e_at $((358 - 165 * i / 10)) $((148 + 235 * i / 10)))
    done
    xdotool mouseup 1
    sleep 0.5
}
