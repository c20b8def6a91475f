// One movement of each drag, with everything it paints, against the floor: one clear of the
// canvas and one copy of the whole canvas to a surface of the screen's size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "interact/PointerHandlers.h"
#include "platform/Application.h"
#include "platform/CanvasWidget.h"
#include "platform/Window.h"

namespace {

// The window as start-up leaves it, offscreen.
struct OpenWindow {
    Window window{1014, 700, 0xC0FFC0};
    std::unique_ptr<Form1> form = openForm1(window);
    Form1& f = *form;

    void tickEveryDisplayBox()
    {
        for (CheckBox* box : {&f.Check6, &f.Check7, &f.Check2(1), &f.Check8, &f.Check2(0),
                              &f.Check5, &f.Check4})
            box->click();
    }
};

// Each movement alternates between two pointer positions, so that every one changes the figure.
void moveBetween(benchmark::State& state, Form1& f, float x1, float y1, float x2, float y2)
{
    bool first = true;
    for (auto _ : state) {
        gamen_MouseMove(f, 1, first ? x1 : x2, first ? y1 : y2);
        first = !first;
    }
}

void PMovementWithEveryBox(benchmark::State& state)
{
    OpenWindow w;
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, static_cast<float>(w.f.state.px), static_cast<float>(w.f.state.py));
    moveBetween(state, w.f, 300, 100, 180, 250);
}
BENCHMARK(PMovementWithEveryBox);

void AMovementWithEveryBox(benchmark::State& state)
{
    OpenWindow w;
    w.tickEveryDisplayBox();
    gamen_MouseDown(w.f, 1, static_cast<float>(w.f.state.ax), static_cast<float>(w.f.state.ay));
    moveBetween(state, w.f, 200, 470, 260, 520);
}
BENCHMARK(AMovementWithEveryBox);

void RadiusMovement(benchmark::State& state)
{
    OpenWindow w;
    gamen_MouseDown(w.f, 1, w.f.state.handleX, w.f.state.handleY);
    moveBetween(state, w.f, 625, 75, 675, 75);
}
BENCHMARK(RadiusMovement);

// The least any movement can cost: wiping the whole image and showing it once.
void ClearAndCopyWholeCanvas(benchmark::State& state)
{
    OpenWindow w;
    Canvas& canvas = w.f.gamen;
    CanvasWidget& widget = canvas.widget();
    QImage screen(widget.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        canvas.line(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()),
                    0);  // something to wipe, across the whole image
        state.ResumeTiming();
        canvas.clear();
        widget.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(ClearAndCopyWholeCanvas);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
