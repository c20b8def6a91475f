// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Keyboard and screen-reader access: Tab walks the controls as the eye reads the window (the
// top row left to right, the canvas, then the right-hand column downwards), each set of option
// buttons one stop with the arrow keys inside, and the canvas has a name.
void prepareAccessibility(Form1& f);
