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
    placeSeed(plan.seedOX, plan.seedOY, centreO(s), plan.bisectorO, 10, plan.pOutsideArc);
    placeSeed(plan.seedPX, plan.seedPY, pointP(s), plan.bisectorP, 20, plan.pOutsideArc);
    plan.pOnChordEnd = (s.px == s.ax && s.py == s.ay) || (s.px == s.bx && s.py == s.by);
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
