// SPDX-License-Identifier: GPL-3.0-or-later
#include "interact/PointerRules.h"

#include <cmath>
#include <limits>
#include <numbers>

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

PointerPosition pointerAt(const FigureState& s, double angle, double distance)
{
    // pointerAngle turns the arctangent into degrees by 3.14 and then adds 180 or 360: those
    // are whole turns of the true direction only after the conversion.
    const double atanDegrees = angle < 90 ? angle : angle < 270 ? angle - 180 : angle - 360;
    const double theta = toRadians(atanDegrees) + (angle < 90 ? 0 : angle < 270 ? 1 : 2)
            * std::numbers::pi;
    PointerPosition at{static_cast<float>(s.ox + distance * std::cos(theta)),
                       static_cast<float>(s.oy - distance * std::sin(theta))};
    // Rounded to single precision, the position may read a hair less: a step counterclockwise
    // along the circle, one unit in the last place at a time, brings it up.
    constexpr float up = std::numeric_limits<float>::infinity();
    for (int nudge = 0; nudge < 8 && pointerAngle(s, at.x, at.y) < angle; ++nudge) {
        at.x = std::nextafter(at.x, std::sin(theta) < 0 ? up : -up);
        at.y = std::nextafter(at.y, std::cos(theta) < 0 ? up : -up);
    }
    return at;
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
