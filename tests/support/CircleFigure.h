// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "figure/FigureState.h"
#include "figure/Geometry.h"

// Puts P, A and B at the given angles on the circle of `s`, their positions by the point rule.
inline void setAngles(FigureState& s, double angP, double angA, double angB, double turnsA = 0,
                      double turnsB = 0)
{
    s.angP = angP;
    s.angA = angA;
    s.angB = angB;
    s.turnsA = turnsA;
    s.turnsB = turnsB;
    const Point p = pointAt(s, angP, s.radius), a = pointAt(s, angA, s.radius),
                b = pointAt(s, angB, s.radius);
    s.px = p.x;
    s.py = p.y;
    s.ax = a.x;
    s.ay = a.y;
    s.bx = b.x;
    s.by = b.y;
}

// A figure on the start-up circle: O (425, 325), radius 250.
inline FigureState figure(double angP, double angA, double angB, double turnsA = 0,
                          double turnsB = 0)
{
    FigureState s;
    s.ox = 425;
    s.oy = 325;
    s.radius = 250;
    setAngles(s, angP, angA, angB, turnsA, turnsB);
    return s;
}

// A figure about the start-up centre at another radius, the handle at its corner.
inline FigureState figureOfRadius(float radius, double angP, double angA, double angB)
{
    FigureState s;
    s.ox = 425;
    s.oy = 325;
    s.radius = radius;
    setAngles(s, angP, angA, angB);
    s.handleX = static_cast<float>(s.ox + radius);
    s.handleY = static_cast<float>(s.oy - radius);
    return s;
}
