// One movement of each drag with everything it does: the handler, what it paints into the
// image, the overlays it moves and the repaint of what changed.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "figure/Geometry.h"
#include "interact/PointerHandlers.h"

namespace {

// Each movement alternates between two pointer positions, so that every one changes the figure.
void moveBetween(benchmark::State& state, ShownWindow& w, float x1, float y1, float x2, float y2)
{
    bool first = true;
    for (auto _ : state) {
        gamen_MouseMove(w.f, 1, first ? x1 : x2, first ? y1 : y2);
        w.presentFrame();
        first = !first;
    }
}

void PMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, static_cast<float>(w.f.state.px), static_cast<float>(w.f.state.py));
    moveBetween(state, w, 300, 100, 180, 250);
}
BENCHMARK(PMovementWithEveryBox);

// A hand's drag: the pointer walks round the circle a degree per movement.
void PWalkWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    FigureState& s = w.f.state;
    gamen_MouseDown(w.f, 1, static_cast<float>(s.px), static_cast<float>(s.py));
    double angle = s.angP;
    for (auto _ : state) {
        const Point to = pointAt(s, angle += 1, s.radius);
        gamen_MouseMove(w.f, 1, static_cast<float>(to.x), static_cast<float>(to.y));
        w.presentFrame();
    }
}
BENCHMARK(PWalkWithEveryBox);

void AMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, static_cast<float>(w.f.state.ax), static_cast<float>(w.f.state.ay));
    moveBetween(state, w, 200, 470, 260, 520);
}
BENCHMARK(AMovementWithEveryBox);

// The handle swept to and fro a pixel per movement, so that each movement lays out a circle
// of a size that the one before did not have.
void RadiusMovementWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, w.f.state.handleX, w.f.state.handleY);
    int x = 625, step = 1;
    for (auto _ : state) {
        step = x == 625 ? 1 : x == 675 ? -1 : step;
        x += step;
        gamen_MouseMove(w.f, 1, static_cast<float>(x), 75);
        w.presentFrame();
    }
}
BENCHMARK(RadiusMovementWithEveryBox);

}  // namespace
