// SPDX-License-Identifier: GPL-3.0-or-later
#include "interact/PointerRules.h"

#include <cmath>

#include "figure/Geometry.h"

double pointerAngle(const FigureState& s, float x, float y)
{
    const double dx = x - s.ox;
    const double dy = s.oy - y;  // positive above O
    if (dx > 0) {
        if (dy == 0)
            return 0;
        const double angle = toDegrees(std::atan(dy / dx));
        return dy > 0 ? angle : angle + 360;
    }
    if (dx == 0)
        return dy < 0 ? 270 : 90;
    return toDegrees(std::atan(dy / dx)) + 180;
}

std::int16_t hitTest(const FigureState& s, float x, float y)
{
    const auto near = [&](double cx, double cy, double reach) {
        return std::fabs(x - cx) <= reach && std::fabs(y - cy) <= reach;
    };
    std::int16_t target = drag::nothing;
    if (near(s.px, s.py, 50))
        target = drag::pointP;
    if (near(s.ax, s.ay, 50))
        target = drag::pointA;
    if (near(s.bx, s.by, 50))
        target = drag::pointB;
    if (near(s.handleX, s.handleY, 20))
        target = drag::handle;
    return target;
}
