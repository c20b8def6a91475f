// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/AngleMarks.h"

#include <cmath>

#include "platform/Colour.h"

namespace {

bool outsideArc(const FigureState& s)
{
    const double a = s.angA, b = s.angB, p = s.angP;
    if (a < b)
        return (b < p && p < 360) || (0 <= p && p < a);
    if (a > b)
        return b < p && p < a;
    return false;
}

// The direction from O to the middle of the counterclockwise arc from A to B. Stale turn
// counters can make the unwrapped difference a whole turn too large; it is reduced first.
double centralBisector(const FigureState& s)
{
    const double d = std::fmod((s.angB + 360 * s.turnsB) - (s.angA + 360 * s.turnsA), 360);
    return d < 0 ? s.angA + d / 2 + 180 : s.angA + d / 2;
}

// The bisector of the angle APB, up to its sense, which the seed side decides.
double inscribedBisector(const FigureState& s)
{
    const double a = s.angA, b = s.angB, p = s.angP;
    const double quarter = (a + b) / 4;
    if (a < b) {
        if (p < a)
            return p / 2 + 90 + quarter;
        if (p < b)
            return p / 2 + quarter;
        return p / 2 - 90 + quarter;
    }
    if (p < b)
        return p / 2 - 90 + quarter;
    if (p >= a)
        return p / 2 + 90 + quarter;
    return p / 2 + quarter + 180;  // between B and A, outside the arc that runs through 0
}

// Seeds are whole pixels; an exact half goes to the even neighbour.
int seedCoordinate(double v) { return static_cast<int>(std::nearbyint(v)); }

void placeSeed(int& x, int& y, Point from, double direction, double distance, bool forward)
{
    const double theta = toRadians(direction);
    const double sign = forward ? 1 : -1;
    x = seedCoordinate(from.x + sign * distance * std::cos(theta));
    y = seedCoordinate(from.y - sign * distance * std::sin(theta));
}

// Vectors from a vertex with y pointing up, so that counterclockwise on screen is positive.
Point fromVertex(Point vertex, Point q) { return {q.x - vertex.x, vertex.y - q.y}; }
double cross(Point u, Point v) { return u.x * v.y - u.y * v.x; }

double distanceFromRay(Point ray, Point w)
{
    const bool beside = ray.x * w.x + ray.y * w.y > 0;
    return beside ? std::fabs(cross(ray, w)) / std::hypot(ray.x, ray.y) : std::hypot(w.x, w.y);
}

// The counterclockwise turn from the direction of u to that of v, 0 up to 2 pi.
double sweep(Point u, Point v)
{
    const double turn = 2 * M_PI;
    return std::fmod(std::atan2(v.y, v.x) - std::atan2(u.y, u.x) + 2 * turn, turn);
}

// Whether `seed` lies inside the angle swept counterclockwise from the ray towards `from` to
// the ray towards `to` (a full turn when both rays coincide), more than a tenth of a pixel
// from either ray: the line drawn along a ray may pass that little beside it.
bool clearInside(Point vertex, Point from, Point to, Point seed)
{
    const Point u = fromVertex(vertex, from), v = fromVertex(vertex, to);
    const Point w = fromVertex(vertex, seed);
    const double span = sweep(u, v) == 0 ? 2 * M_PI : sweep(u, v);
    return distanceFromRay(u, w) > 0.1 && distanceFromRay(v, w) > 0.1 && sweep(u, w) < span;
}

// The angle APB is the narrower way round from ray PA to ray PB.
bool clearInsideAngleAtP(const FigureState& s, Point seed)
{
    const Point p = pointP(s);
    const bool aBeforeB = cross(fromVertex(p, pointA(s)), fromVertex(p, pointB(s))) > 0;
    return aBeforeB ? clearInside(p, pointA(s), pointB(s), seed)
                    : clearInside(p, pointB(s), pointA(s), seed);
}

// The sector at O runs from A to B counterclockwise when P lies outside that arc, else from B.
bool clearInsideSectorAtO(const FigureState& s, const AngleMarkPlan& plan, int x, int y)
{
    const Point seed{double(x), double(y)};
    return plan.pOutsideArc ? clearInside(centreO(s), pointA(s), pointB(s), seed)
                            : clearInside(centreO(s), pointB(s), pointA(s), seed);
}

}  // namespace

AngleMarkPlan planAngleMarks(const FigureState& s)
{
    AngleMarkPlan plan;
    plan.pOutsideArc = outsideArc(s);
    plan.bisectorO = centralBisector(s);
    plan.bisectorP = inscribedBisector(s);
    plan.colourO = plan.pOutsideArc ? palette::blue : palette::grey;
    plan.bandColour = plan.pOutsideArc ? palette::red : palette::black;
    plan.colourP = plan.pOutsideArc ? palette::red : palette::black;
    const Point o = centreO(s);
    placeSeed(plan.seedOX, plan.seedOY, o, plan.bisectorO, 10, plan.pOutsideArc);
    placeSeed(plan.seedBandX, plan.seedBandY, o, plan.bisectorO, s.radius - 4.5, plan.pOutsideArc);
    placeSeed(plan.seedInnerX, plan.seedInnerY, o, plan.bisectorO, s.radius - 12, plan.pOutsideArc);
    placeSeed(plan.seedPX, plan.seedPY, pointP(s), plan.bisectorP, 20, plan.pOutsideArc);
    plan.pOnChordEnd = (s.px == s.ax && s.py == s.ay) || (s.px == s.bx && s.py == s.by);
    plan.seedOClear = clearInsideSectorAtO(s, plan, plan.seedOX, plan.seedOY);
    plan.seedsBandClear = clearInsideSectorAtO(s, plan, plan.seedBandX, plan.seedBandY)
        && clearInsideSectorAtO(s, plan, plan.seedInnerX, plan.seedInnerY);
    plan.seedPClear = !plan.pOnChordEnd
        && clearInsideAngleAtP(s, {double(plan.seedPX), double(plan.seedPY)});
    return plan;
}

Segment constructionLine(Point through, Point towards)
{
    const double dx = towards.x - through.x;
    const double dy = towards.y - through.y;
    if (std::fabs(dy) >= std::fabs(dx) && dy != 0) {
        const double run = 100 * dx / dy;  // 200 pixels tall, centred on the point
        return {{through.x - run, through.y - 100}, {through.x + run, through.y + 100}};
    }
    if (dx == 0)
        return {through, through};
    const double rise = 100 * dy / dx;  // a flat chord: 200 pixels wide instead
    return {{through.x - 100, through.y - rise}, {through.x + 100, through.y + rise}};
}
