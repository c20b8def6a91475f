// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Ends a press on the canvas that a mode switch or a reset interrupts: the pen goes up, a drag
// ends, and a straight line that was still being drawn goes out of view.
void endPressInProgress(Form1& f);
