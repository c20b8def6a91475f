// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of a drag with every display box ticked, each with the repaint of the whole
// canvas it lays down again. A key held down repeats them some 25 to 40 times a second.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "app/UndoRedo.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

void UndoAndRedoOfADragWithEveryBox(benchmark::State& state)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    CanvasWidget& canvas = w.f.gamen.widget();
    canvas.pressed(1, static_cast<float>(w.f.state.px), static_cast<float>(w.f.state.py));
    canvas.moved(1, 180, 250);
    canvas.released(1, 180, 250);
    w.presentFrame();
    for (auto _ : state) {
        undoLastStep(w.f);
        w.presentFrame();
        redoNextStep(w.f);
        w.presentFrame();
    }
}
BENCHMARK(UndoAndRedoOfADragWithEveryBox);

}  // namespace
