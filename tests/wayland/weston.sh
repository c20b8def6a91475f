#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop: weston's headless backend, with a seat that the test
# drives through weston's own input path (the module named second). Only WAYLAND_DISPLAY
# names the desktop, or it and DISPLAY both: the window opens natively there, at output scale
# 1 and 2 pixel for pixel as on X11 at the same scale; F11 fills the output with the layout at
# the largest factor that fits, Esc brings the window back as it was, and the pointer drags P;
# at scale 2 the canvas draws at the output's pixels. On a small output the window opens
# fitted, and the layout follows a resize by its frame. E2E_KEEP_SHOTS=DIR keeps the
# screenshots there.
program=$1
seat_module=$2
if ! command -v weston >/dev/null 2>&1 || ! command -v weston-screenshooter >/dev/null 2>&1; then
    echo "weston is not installed: skipped"
    exit 77
fi
. "$(dirname "$0")/../e2e/lib.sh"
[ -f "$seat_module" ] \
    || fail "no seat module for weston at '$seat_module': was libweston-10-dev installed?"
WESTON_PID=""
trap '[ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null; e2e_cleanup' EXIT

# Starts weston with its own runtime folder, socket and seat: an output of $2 x $3 logical
# pixels at scale $1.
weston_start() {
    SCALE=$1
    OUTPUT_W=$2
    OUTPUT_H=$3
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime-$SCALE-${OUTPUT_W}x$OUTPUT_H"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-test
    SEAT_FIFO="$XDG_RUNTIME_DIR/seat"
    mkfifo "$SEAT_FIFO"
    log="$XDG_RUNTIME_DIR/weston.log"
    # No panel, and a black desktop that no pixel of the window has round its edges.
    printf '[shell]\npanel-position=none\nbackground-color=0xff000000\n' >"$E2E_TMP/weston.ini"
    WESTON_SEAT_FIFO="$SEAT_FIFO" weston --backend=headless-backend.so --use-pixman --debug \
        --socket="$WAYLAND_DISPLAY" --width="$OUTPUT_W" --height="$OUTPUT_H" --scale="$SCALE" \
        --config="$E2E_TMP/weston.ini" --modules="$seat_module" >"$log" 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q "Loading module '$seat_module'" \
            "$log" && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "weston did not start: $(cat "$log")"
}

weston_stop() {
    kill "$WESTON_PID"
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=""
}

# Input through the seat: lines of the module's commands, and the evdev codes they name.
seat() { printf '%s\n' "$@" >"$SEAT_FIFO"; sleep 0.3; }
LEFT=272
F11=87
ESC=1
press() { seat "button $LEFT down"; seat "button $LEFT up"; }
type_key() { seat "key $1 down"; seat "key $1 up"; }

# A screenshot of the whole output, in device pixels.
wl_shot() {
    rm -f "$E2E_TMP"/wayland-screenshot-*.png
    (cd "$E2E_TMP" && WAYLAND_DISPLAY=$WAYLAND_DISPLAY weston-screenshooter) \
        || fail "weston-screenshooter failed"
    mv "$E2E_TMP"/wayland-screenshot-*.png "$1"
    [ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$1" "$E2E_KEEP_SHOTS/wayland-$SCALE-$(basename "$1")"
    true
}

# The box round the pixels of the window's background in a screenshot, as W H X Y.
background_box() {
    # shellcheck disable=SC2046
    set -- $(convert "$1" -fill black +opaque "#C0FFC0" -bordercolor black -border 1 \
        -format "%@" info: | tr 'x+' '  ')
    echo "$1 $2 $(($3 - 1)) $(($4 - 1))"
}

# Waits for the window: $1 device pixels wide, or of any width seen twice in a row. Sets WX,
# WY, its place, and WW, WH, its size, in device pixels. The frame that the toolkit draws
# itself lies round it: the window's sides and bottom row are the edges of the background's
# box, its top is the first pixel of the background down its left edge.
wl_find_window() {
    wanted=${1:-}
    shot="$E2E_TMP/find.png"
    before=""
    for _ in $(seq 40); do
        wl_shot "$shot"
        box=$(background_box "$shot")
        # shellcheck disable=SC2086
        set -- $box
        if [ "$1" -gt 0 ] \
            && { [ "$1" = "$wanted" ] || { [ -z "$wanted" ] && [ "$box" = "$before" ]; }; }; then
            WW=$1
            WX=$3
            bottom=$(($4 + $2))
            convert "$shot" -crop "1x$bottom+$WX+0" +repage "$E2E_TMP/left-edge.png"
            # shellcheck disable=SC2046
            set -- $(background_box "$E2E_TMP/left-edge.png")
            WY=$4
            WH=$((bottom - WY))
            return 0
        fi
        before=$box
        sleep 0.5
    done
    fail "no window on the output: the background's box is $box;" \
        "the program said: $(cat "$E2E_TMP/app.log")"
}

# Pointer actions at window pixels, through the seat in logical pixels.
at() { echo "move $((WX / SCALE + $1)) $((WY / SCALE + $2))"; }
wl_click() { seat "$(at "$1" "$2")"; press; }
wl_canvas_drag() { # from x y to x y, canvas pixels, in ten steps
    seat "$(at $((CANVAS_X + $1)) $((CANVAS_Y + $2)))" "button $LEFT down"
    for i in $(seq 10); do
        seat "$(at $((CANVAS_X + $1 + ($3 - $1) * i / 10)) $((CANVAS_Y + $2 + ($4 - $2) * i / 10)))"
    done
    seat "button $LEFT up"
}
# The pointer out of the way, at the output's bottom right corner.
park() { seat "move $((OUTPUT_W - 1)) $((OUTPUT_H - 1))"; }

# The window's pixels equal the X11 reference's, in a screenshot taken now or, while the
# window may still be painting, within a few seconds; $1 says when.
same_as_x11() {
    shot="$E2E_TMP/$1.png"
    for _ in $(seq 10); do
        wl_shot "$shot"
        convert "$shot" -crop "$((1014 * SCALE))x$((700 * SCALE))+$WX+$WY" +repage \
            "$E2E_TMP/window.png"
        differ=$(compare -metric AE "$E2E_TMP/window.png" "$E2E_TMP/x11-$SCALE.png" null: 2>&1 \
            || true)
        [ "$differ" = 0 ] && return 0
        sleep 0.5
    done
    fail "scale $SCALE, $1: $differ pixels differ from the window on X11"
}

# The window on X11, as a reference, at scale 2 through QT_SCALE_FACTOR as a desktop scaled
# by two would give it. WAYLAND_DISPLAY names a compositor that nobody runs: the window falls
# back to X11.
E2E_SCREEN=2200x1600x24
e2e_start_display
for scale in 1 2; do
    E2E_SCALE=$scale
    e2e_start_app env WAYLAND_DISPLAY=wayland-nobody QT_SCALE_FACTOR=$scale "$program"
    import -window "$WIN" "$E2E_TMP/x11-$scale.png"
    e2e_quit
done

# Starts the program on the compositor, without DISPLAY where $1 says so.
wl_start_app() {
    if [ "$1" = "alone" ]; then
        env -u DISPLAY -u QT_QPA_PLATFORM "$program" >"$E2E_TMP/app.log" 2>&1 &
    else
        env -u QT_QPA_PLATFORM "$program" >"$E2E_TMP/app.log" 2>&1 &
    fi
    E2E_APP_PID=$!
}

# Clicks 終了, at window point (952, 672) through e2e_at, and expects status 0; $1 says when.
wl_quit() {
    seat "move $(e2e_at 952 672 | awk -v s="$SCALE" '{ print $1 / s, $2 / s }')"
    press
    e2e_wait_exit
    [ "$E2E_APP_STATUS" -eq 0 ] || fail "$1: 終了 ended the program with status $E2E_APP_STATUS"
}

for scale in 1 2; do
    weston_start "$scale" 1280 800
    # At scale 2 DISPLAY names a live X server too: the window opens on Wayland all the same.
    if [ "$scale" -eq 1 ]; then wl_start_app alone; else wl_start_app with-x11; fi
    park
    wl_find_window $((1014 * scale))
    [ ! -s "$E2E_TMP/app.log" ] || fail "scale $scale: the program said: $(cat "$E2E_TMP/app.log")"
    if xdotool search --name "円周角の定理" >/dev/null 2>&1; then
        fail "scale $scale: a window opened on X11"
    fi
    same_as_x11 start

    # Full screen: the output is the window's, the layout centred at 800 / 700.
    type_key $F11
    park
    shot="$E2E_TMP/full.png"
    whole="$((OUTPUT_W * SCALE)) $((OUTPUT_H * SCALE)) 0 0"
    for _ in $(seq 20); do
        wl_shot "$shot"
        box=$(background_box "$shot")
        [ "$box" = "$whole" ] && break
        sleep 0.5
    done
    [ "$box" = "$whole" ] || fail "scale $scale: full screen, the background's box is $box"
    E2E_F=$(awk -v s="$SCALE" -v h="$OUTPUT_H" 'BEGIN { print s * h / 700 }')
    E2E_OX=$(awk -v s="$SCALE" -v w="$OUTPUT_W" -v f="$E2E_F" \
        'BEGIN { print (w * s - 1014 * f) / 2 }')
    E2E_OY=0
    for margin in 20 $((OUTPUT_W - 20)); do
        [ "$(e2e_screen_pixel "$shot" $((margin * SCALE)) $((400 * SCALE)))" = "C0FFC0" ] \
            || fail "scale $scale: full screen, no margin at x $margin"
    done
    # shellcheck disable=SC2046
    n=$(e2e_count_round "$shot" $(e2e_at 443 383) $((4 * SCALE)) 000000)
    [ "$n" -gt $((60 * SCALE * SCALE)) ] || fail "scale $scale: full screen, no dot at O ($n)"

    type_key $ESC
    park
    wl_find_window $((1014 * scale))
    same_as_x11 back-from-full-screen

    # P's red dot follows the pointer: from 110 to 180 degrees on the start-up circle.
    wl_click 920 72  # the tick square of "点Ｐ"
    wl_canvas_drag 340 90 175 325
    park
    shot="$E2E_TMP/dragged.png"
    E2E_SCALE=$SCALE
    for _ in $(seq 10); do
        wl_shot "$shot"
        n=$(e2e_canvas_count "$shot" 145 295 61 61 FF0000)
        [ "$n" -gt $((40 * SCALE * SCALE)) ] && break
        sleep 0.5
    done
    [ "$n" -gt $((40 * SCALE * SCALE)) ] || fail "scale $scale: P's red dot after the drag: $n"
    n=$(e2e_canvas_count "$shot" 310 60 61 61 FF0000)
    [ "$n" -eq 0 ] || fail "scale $scale: $n red pixels left at P's start"

    # At scale 2 the canvas draws at the output's own pixels: the round edge of the wedge at O,
    # 60 degrees below the right, is not the same once sampled down to every other pixel and up
    # again, as an image enlarged pixel for pixel would be.
    if [ "$scale" -eq 2 ]; then
        wl_click 920 216  # the tick square of "∠ＡＯＢ"
        shot="$E2E_TMP/wedge.png"
        for _ in $(seq 10); do
            wl_shot "$shot"
            [ "$(e2e_canvas_count "$shot" 436 347 8 8 0000FF)" -gt 20 ] && break
            sleep 0.5
        done
        [ "$(e2e_canvas_count "$shot" 436 347 8 8 0000FF)" -gt 20 ] || fail "no wedge at O"
        box="16x16+$((WX + (CANVAS_X + 436) * 2))+$((WY + (CANVAS_Y + 347) * 2))"
        convert "$shot" -crop "$box" +repage "$E2E_TMP/edge.png"
        convert "$E2E_TMP/edge.png" -sample 50% -sample 200% "$E2E_TMP/blocky.png"
        steps=$(compare -metric AE "$E2E_TMP/edge.png" "$E2E_TMP/blocky.png" null: 2>&1 || true)
        [ "$steps" -gt 0 ] || fail "the edge of the wedge at O is enlarged pixel for pixel"
    fi

    E2E_F=$SCALE
    E2E_OX=$WX
    E2E_OY=$WY
    wl_quit "scale $scale"
    weston_stop
done

# An output of 1024x600: the window, its frame round it, opens at the largest factor at which
# it fits, the layout's proportions kept. The bottom edge of its frame dragged 150 pixels up,
# the layout follows at the height left, centred between margins, and 終了 still ends the
# program.
weston_start 1 1024 600
wl_start_app alone
park
wl_find_window
wl_shot "$E2E_TMP/fitted.png"
[ "$WW" -lt 1014 ] || fail "fitted: the window is ${WW}x$WH, not made smaller"
[ $((WY + WH)) -lt 600 ] || fail "fitted: the window's bottom is at $((WY + WH)), off the output"
[ "$((WW * 700 - WH * 1014))" -le 1014 ] && [ "$((WH * 1014 - WW * 700))" -le 1014 ] \
    || fail "fitted: the window is ${WW}x$WH, not in the layout's proportions"
fitted_w=$WW
fitted_h=$WH
x=$((WX + WW / 2))
y=$((WY + WH + 2))
seat "move $x $y" "button $LEFT down"
for i in $(seq 10); do seat "move $x $((y - 15 * i))"; done
seat "button $LEFT up"
park
for _ in $(seq 10); do
    wl_find_window "$fitted_w"
    [ "$WH" -eq $((fitted_h - 150)) ] && break
    sleep 0.5
done
[ "$WH" -eq $((fitted_h - 150)) ] \
    || fail "resized: the window is ${WW}x$WH, not ${fitted_w}x$((fitted_h - 150))"
E2E_F=$(awk -v h="$WH" 'BEGIN { print h / 700 }')
E2E_OX=$(awk -v x="$WX" -v w="$WW" -v f="$E2E_F" 'BEGIN { print x + (w - 1014 * f) / 2 }')
E2E_OY=$WY
shot="$E2E_TMP/resized.png"
wl_shot "$shot"
[ "$(e2e_screen_pixel "$shot" $((WX + 3)) $((WY + WH / 2)))" = "C0FFC0" ] \
    || fail "resized: no margin at the left"
# shellcheck disable=SC2046
n=$(e2e_count_round "$shot" $(e2e_at 443 383) 3 000000)
[ "$n" -gt 10 ] || fail "resized: no dot at O where the layout puts it ($n black pixels)"
wl_quit "resized"

# Without the toolkit's Wayland platform, its plugins hidden in a mount namespace of the
# test's own: the window falls back to the X display where DISPLAY names one; where none
# does, the program says so on one line and ends with status 2 rather than aborting.
platforms="$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms"
if unshare -m true 2>/dev/null; then
    hide='for p in "$0"/libqwayland-*.so; do mount --bind /dev/null "$p"; done; exec "$@"'
    status=0
    unshare -m sh -c "$hide" "$platforms" env -u DISPLAY timeout 20 "$program" \
        >"$E2E_TMP/alone.out" 2>"$E2E_TMP/alone.err" || status=$?
    [ "$status" -eq 2 ] && [ "$(wc -l <"$E2E_TMP/alone.err")" -eq 1 ] \
        && grep -q "WAYLAND_DISPLAY.*qt6-wayland" "$E2E_TMP/alone.err" \
        || fail "without Qt's Wayland platform: status $status, $(cat "$E2E_TMP/alone.err")"
    E2E_SCALE=1
    e2e_start_app unshare -m sh -c "$hide" "$platforms" "$program"
    e2e_quit
else
    echo "no mount namespace to be had: the start without Qt's Wayland platform is not tried"
fi
weston_stop
echo "wayland: ok"
