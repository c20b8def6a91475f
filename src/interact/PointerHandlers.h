// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// The canvas's pointer handlers. The button is 1 left, 2 right, 4 middle; the position is in
// canvas pixels. They serve the figure mode, the memo mode and the straight-line mode.
void gamen_MouseDown(Form1& f, int button, float x, float y);
void gamen_MouseMove(Form1& f, int buttons, float x, float y);
void gamen_MouseUp(Form1& f, int button, float x, float y);
