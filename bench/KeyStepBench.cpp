// SPDX-License-Identifier: GPL-3.0-or-later
// One key step on the canvas with all it does: the key through the canvas, the press, the
// movement and the release of the drag it stands for, and the repaint of what changed. A held
// key repeats some 25 to 40 times a second; each step must be done well within one repeat.
#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include "BenchWindow.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

void keyOnCanvas(ShownWindow& w, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&w.f.gamen.widget(), &event);
    w.presentFrame();
}

// The pick stepped to and fro by a degree or a pixel, so that every step changes the figure.
void stepToAndFro(benchmark::State& state, Qt::Key pick)
{
    ShownWindow w;
    w.tickEveryDisplayBox();
    w.f.gamen.widget().setFocus(Qt::TabFocusReason);
    keyOnCanvas(w, pick);
    bool forth = true;
    for (auto _ : state) {
        keyOnCanvas(w, forth ? Qt::Key_Right : Qt::Key_Left);
        forth = !forth;
    }
}

void PKeyStepWithEveryBox(benchmark::State& state) { stepToAndFro(state, Qt::Key_P); }
BENCHMARK(PKeyStepWithEveryBox);

void BKeyStepWithEveryBox(benchmark::State& state) { stepToAndFro(state, Qt::Key_B); }
BENCHMARK(BKeyStepWithEveryBox);

// Each step lays the figure out anew, as a movement of the handle does.
void RadiusKeyStepWithEveryBox(benchmark::State& state) { stepToAndFro(state, Qt::Key_R); }
BENCHMARK(RadiusKeyStepWithEveryBox);

}  // namespace
