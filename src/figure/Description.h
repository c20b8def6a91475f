// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct Form1;

// What a screen reader reads of the canvas: the radius, the angle of each point whose letter is
// shown, and each readout that is shown, as the window shows them, for example
// "半径 250、点Ｐ 110°、点Ａ 220°、点Ｂ 320°、中心角 100°". A readout still hidden is not told.
// While the canvas has the focus it ends with what the arrow keys move ("矢印キー: 点Ａ").
std::string figureDescription(const Form1& f);
// The kind of a readout of Label5, CentralAngle or InscribedAngle ("中心角", "円周角"): what
// a screen reader calls it and the box that shows it.
std::string readoutKind(int readout);
// Gives the canvas that description, and names each readout for screen readers: its value
// with the degree sign while it is shown, its kind while it is hidden. Run after every change
// of what they tell.
void describeFigure(Form1& f);
