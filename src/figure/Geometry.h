// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "figure/FigureState.h"

// The figure's geometry. Angles become radians with the constant 3.14, not pi, everywhere, so
// that every part of the window agrees on where a point at a given angle lies.
inline constexpr double kPi = 3.14;

struct Point {
    double x = 0;
    double y = 0;
};

double toRadians(double degrees);
double toDegrees(double radians);

// The point rule: where the point at `angle` and `distance` from O lies.
Point pointAt(const FigureState& s, double angle, double distance);

// The marker rule: the top-left corner of a point's 9 x 9 dot.
Point markerCorner(Point at);

// The letter rule: the top-left corner of a point's letter, anchored at `distance` from O.
Point letterCorner(const FigureState& s, double angle, double distance);

// Letters stand this far beyond the circle.
inline constexpr double kLetterGap = 30;   // Ａ, Ｂ and Ｃ
inline constexpr double kLetterGapP = 40;  // Ｐ

inline Point centreO(const FigureState& s) { return {s.ox, s.oy}; }
inline Point pointP(const FigureState& s) { return {s.px, s.py}; }
inline Point pointA(const FigureState& s) { return {s.ax, s.ay}; }
inline Point pointB(const FigureState& s) { return {s.bx, s.by}; }
// C, the far end of the diameter through P.
inline Point pointC(const FigureState& s) { return pointAt(s, s.angP + 180, s.radius); }
