// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Geometry.h"

#include <cmath>

// Turns angles into canvas positions, and positions into the top-left corners that overlays need.
double toRadians(double degrees) { return degrees * kPi / 180; }

double toDegrees(double radians) { return radians * 180 / kPi; }

Point pointAt(const FigureState& s, double angle, double distance)
{
    const double theta = toRadians(angle);
    // Canvas y grows downward, so the sine is subtracted. With O at (425, 325), 110 degrees and
    // distance 250 give about (339.7, 90.0).
    return {s.ox + distance * std::cos(theta), s.oy - distance * std::sin(theta)};
}

Point markerCorner(Point at) { return {at.x - 5, at.y - 5}; }

Point letterCorner(const FigureState& s, double angle, double distance)
{
    const Point anchor = pointAt(s, angle, distance);
    return {anchor.x - 12, anchor.y - 15};
}
