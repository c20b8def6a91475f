// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Placement.h"

namespace {
// Makes the narrowing from the geometry's doubles to the overlays' floats explicit in one place.
float single(double v) { return static_cast<float>(v); }
}  // namespace

void placeMarker(ShapeOverlay& dot, Point at)
{
    const Point corner = markerCorner(at);
    dot.setCorner(single(corner.x), single(corner.y));
}

void placeLetter(LabelOverlay& letter, const FigureState& s, double angle, double distance)
{
    const Point corner = letterCorner(s, angle, distance);
    letter.setCorner(single(corner.x), single(corner.y));
}

void placeLine(LineOverlay& line, Point from, Point to)
{
    line.setEnds(single(from.x), single(from.y), single(to.x), single(to.y));
}

// Moves one end only; the other keeps its place.
void placeLineStart(LineOverlay& line, Point from) { line.setStart(single(from.x), single(from.y)); }

void placeLineEnd(LineOverlay& line, Point to) { line.setEnd(single(to.x), single(to.y)); }

void parkLine(LineOverlay& line, float x)
{
    // Both ends get the same x and keep their y: a line from (100, 50) to (300, 80) parked at 1000
    // runs from (1000, 50) to (1000, 80).
    line.setEnds(x, line.y1(), x, line.y2());
}

void parkLabel(LabelOverlay& label, float left) { label.setLeft(left); }
