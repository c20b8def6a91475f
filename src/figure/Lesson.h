// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>

#include "figure/FigureState.h"

struct Form1;
struct WindowState;

// The lesson captured from the window and brought back to it, and the window's history of
// steps fed with it.

// The lesson as the window shows it now. Where the canvas has not changed since `earlier` was
// taken, its contents are `earlier`'s; else they share what they can with them.
std::shared_ptr<const WindowState> captureWindow(const Form1& f, const WindowState* earlier,
                                                 bool canvasUnchanged);
// Brings the lesson back as `state` shows it, without running any handler; the tools stay.
// `shown` is the state the window shows now: contents of the canvas it shares are left alone.
void restoreWindow(Form1& f, const WindowState& state, const WindowState& shown);

// The history starts from the lesson as the window shows it now, once the window is ready.
void startHistory(Form1& f);
// What changed since the last settled moment becomes a step now, unless a press is in
// progress or the history has not started. `keyStepOn` is the pick an arrow key moved.
void settleHistory(Form1& f, std::int16_t keyStepOn = drag::nothing);
// Brings back the lesson as it was before the last step, or after the step undone last;
// false where there is none or a press is in progress.
bool undoStep(Form1& f);
bool redoStep(Form1& f);
