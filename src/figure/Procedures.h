// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's five shared procedures. Each works on the window's state and controls directly.
struct Form1;

// Switches every tool off and restores the initial figure, ending with LayoutFigure.
void ResetFigure(Form1& f);
// Clears the canvas, recomputes the points, places every overlay and repaints the angle marks.
void LayoutFigure(Form1& f);
// Write the central and inscribed readouts, measured from A to B or from B to A.
void ReadoutFromAtoB(Form1& f);
void ReadoutFromBtoA(Form1& f);
// Paints the wedges at O and P and the arc band into the canvas image.
void DrawAngleMarks(Form1& f);
