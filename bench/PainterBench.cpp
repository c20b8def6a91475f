// SPDX-License-Identifier: GPL-3.0-or-later
// The painter on its own at its largest, and the floor every movement is measured against.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchWindow.h"
#include "figure/Geometry.h"
#include "figure/Procedures.h"
#include "interact/PointerHandlers.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

void moveA(FigureState& s, double angle)
{
    s.angA = angle;
    const Point a = pointAt(s, angle, s.radius);
    s.ax = a.x;
    s.ay = a.y;
}

// The largest circle the handle allows, the band and both wedges filled. A moves between
// calls, so that every call paints all of it anew.
void DrawAngleMarksAtLargestRadius(benchmark::State& state)
{
    ShownWindow w;
    Form1& f = w.f;
    gamen_MouseDown(f, 1, f.state.handleX, f.state.handleY);
    gamen_MouseMove(f, 1, static_cast<float>(f.state.ox) + 274.5f, f.state.handleY);
    gamen_MouseUp(f, 1, 0, 0);
    for (CheckBox* box : {&f.Check6, &f.Check7, &f.Check8, &f.Check5})
        box->click();
    bool first = true;
    for (auto _ : state) {
        state.PauseTiming();
        f.gamen.clear();
        moveA(f.state, first ? 200 : 210);
        first = !first;
        state.ResumeTiming();
        DrawAngleMarks(f);
    }
}
BENCHMARK(DrawAngleMarksAtLargestRadius);

// The least a movement could cost: wiping the whole image and copying all of it once onto a
// surface of the window's size, as a repaint of the whole canvas would.
void ClearAndCopyWholeCanvas(benchmark::State& state)
{
    ShownWindow w;
    Canvas& canvas = w.f.gamen;
    const QImage& image = canvas.widget().image();
    QImage surface(w.window.widget().size(), QImage::Format_RGB32);
    const QPoint origin = canvas.widget().mapTo(&w.window.widget(), QPoint(CanvasWidget::border,
                                                                          CanvasWidget::border));
    for (auto _ : state) {
        state.PauseTiming();
        canvas.line(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()),
                    0);  // something to wipe, across the whole image
        state.ResumeTiming();
        canvas.clear();
        QPainter painter(&surface);
        painter.drawImage(origin, image);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(ClearAndCopyWholeCanvas);

}  // namespace
