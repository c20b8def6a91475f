// SPDX-License-Identifier: GPL-3.0-or-later
// One movement of each drag with everything it does: the handler, what it paints into the
// image, the overlays it moves and the repaint of what changed.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "figure/Geometry.h"
#include "interact/PointerHandlers.h"

namespace {

// The window with every display box ticked, the button pressed at (x, y).
void pressWithEveryBox(ShownWindow& w, double x, double y)
{
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, static_cast<float>(x), static_cast<float>(y));
}

// One movement and the repaint it causes.
void moveTo(ShownWindow& w, double x, double y)
{
    gamen_MouseMove(w.f, 1, static_cast<float>(x), static_cast<float>(y));
    w.presentFrame();
}

// Each movement alternates between two pointer positions, so that every one changes the figure.
void moveBetween(benchmark::State& state, ShownWindow& w, double x1, double y1, double x2,
                 double y2)
{
    bool first = true;
    for (auto _ : state) {
        moveTo(w, first ? x1 : x2, first ? y1 : y2);
        first = !first;
    }
}

void PMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    pressWithEveryBox(w, w.f.state.px, w.f.state.py);
    moveBetween(state, w, 300, 100, 180, 250);
}
BENCHMARK(PMovementWithEveryBox);

// The same at twice the resolution: four times the device pixels. The window is laid out at
// f = 2 on a screen of pixel ratio one, which gives the canvas the device pixels it has at
// f = 1 on a desktop scaled by two (the offscreen platform keeps a window at one device pixel
// per window pixel whatever its screen's ratio).
void PMovementWithEveryBoxAtScaleTwo(benchmark::State& state)
{
    ShownWindow w;
    w.resize(2028, 1400);
    pressWithEveryBox(w, w.f.state.px, w.f.state.py);
    moveBetween(state, w, 300, 100, 180, 250);
}
BENCHMARK(PMovementWithEveryBoxAtScaleTwo);

// Full screen on 1920 x 1080: the layout at 1080 / 700.
void PMovementWithEveryBoxFullScreen(benchmark::State& state)
{
    ShownWindow w;
    w.toggleFullScreen();
    pressWithEveryBox(w, w.f.state.px, w.f.state.py);
    moveBetween(state, w, 300, 100, 180, 250);
}
BENCHMARK(PMovementWithEveryBoxFullScreen);

// The window switched between its own size and full screen, every box ticked and P moved
// once: the marks drawn anew at the new resolution, the layout and the frame that follows.
void ChangeOfScaleWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    pressWithEveryBox(w, w.f.state.px, w.f.state.py);
    moveTo(w, 300, 100);
    gamen_MouseUp(w.f, 1, 300, 100);
    for (auto _ : state)
        w.toggleFullScreen();
}
BENCHMARK(ChangeOfScaleWithEveryBox)->Unit(benchmark::kMillisecond);

// A hand's drag: the pointer walks round the circle a degree per movement, so that the wedge
// at P is a new one each time, as in a real drag (not one of two places, as above).
void walkP(benchmark::State& state, ShownWindow& w)
{
    const FigureState& s = w.f.state;
    pressWithEveryBox(w, s.px, s.py);
    double angle = s.angP;
    for (auto _ : state) {
        const Point to = pointAt(s, angle += 1, s.radius);
        moveTo(w, to.x, to.y);
    }
}

void PWalkWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    walkP(state, w);
}
BENCHMARK(PWalkWithEveryBox);

void PWalkWithEveryBoxAtScaleTwo(benchmark::State& state)
{
    ShownWindow w;
    w.resize(2028, 1400);
    walkP(state, w);
}
BENCHMARK(PWalkWithEveryBoxAtScaleTwo);

void AMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    pressWithEveryBox(w, w.f.state.ax, w.f.state.ay);
    moveBetween(state, w, 200, 470, 260, 520);
}
BENCHMARK(AMovementWithEveryBox);

// A hand's drag of A: to and fro over eighty degrees of the circle, half a degree per
// movement, so that no movement repeats the one before and the marks at O change each time.
void walkA(benchmark::State& state, ShownWindow& w)
{
    const FigureState& s = w.f.state;
    pressWithEveryBox(w, s.ax, s.ay);
    const double start = s.angA;
    double offset = 0, step = 0.5;
    for (auto _ : state) {
        step = offset >= 40 ? -0.5 : offset <= -40 ? 0.5 : step;
        offset += step;
        const Point to = pointAt(s, start + offset, s.radius);
        moveTo(w, to.x, to.y);
    }
}

void AWalkWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    walkA(state, w);
}
BENCHMARK(AWalkWithEveryBox);

void AWalkWithEveryBoxAtScaleTwo(benchmark::State& state)
{
    ShownWindow w;
    w.resize(2028, 1400);
    walkA(state, w);
}
BENCHMARK(AWalkWithEveryBoxAtScaleTwo);

// The handle swept to and fro a pixel per movement, so that each movement lays out a circle
// of a size that the one before did not have.
void sweepRadius(benchmark::State& state, ShownWindow& w)
{
    pressWithEveryBox(w, w.f.state.handleX, w.f.state.handleY);
    int x = 625, step = 1;
    for (auto _ : state) {
        step = x == 625 ? 1 : x == 675 ? -1 : step;
        x += step;
        moveTo(w, x, 75);
    }
}

void RadiusMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    sweepRadius(state, w);
}
BENCHMARK(RadiusMovementWithEveryBox);

void RadiusMovementWithEveryBoxAtScaleTwo(benchmark::State& state)
{
    ShownWindow w;
    w.resize(2028, 1400);
    sweepRadius(state, w);
}
BENCHMARK(RadiusMovementWithEveryBoxAtScaleTwo);

}  // namespace
