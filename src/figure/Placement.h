// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "figure/Geometry.h"
#include "platform/canvas/Overlay.h"

// The point, marker and letter rules applied to overlays; positions are stored rounded to
// single precision.
void placeMarker(ShapeOverlay& dot, Point at);
void placeLetter(LabelOverlay& letter, const FigureState& s, double angle, double distance);
void placeLine(LineOverlay& line, Point from, Point to);
void placeLineStart(LineOverlay& line, Point from);
void placeLineEnd(LineOverlay& line, Point to);

// Overlays not in use are moved off the canvas to the right rather than hidden; only their
// x coordinates change.
namespace parking {
inline constexpr float straightLines = 1000;
inline constexpr float traces = 1100;
inline constexpr float traceLabelsAtLayout = 1200;
}  // namespace parking

void parkLine(LineOverlay& line, float x);
void parkLabel(LabelOverlay& label, float left);
