// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Ctrl+Z: the lesson as it was before its last step. A press in progress on the canvas ends
// first and is the step taken back. The tools stay as they are.
void undoLastStep(Form1& f);
// Ctrl+Shift+Z, Ctrl+Y: the step undone last, done again.
void redoNextStep(Form1& f);
