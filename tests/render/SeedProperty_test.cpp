// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "figure/Readout.h"
#include "render/AngleMarks.h"
#include "support/CircleFigure.h"

namespace {

constexpr double kTurn = 2 * M_PI;

struct Vec {
    double x, y;
};

Vec from(double x0, double y0, double x1, double y1) { return {x1 - x0, y1 - y0}; }
double cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }
// The direction on screen, counterclockwise from +x (the canvas y axis points down).
double direction(Vec v) { return std::atan2(-v.y, v.x); }
double counterclockwise(double fromAngle, double toAngle)
{
    return std::fmod(toAngle - fromAngle + 2 * kTurn, kTurn);
}
// Screen radians in the figure's degrees, which turn with the constant 3.14.
double figureDegrees(double radians) { return radians * 180 / 3.14; }

// The seed at O lies strictly inside the arc that the chosen readout measures, clear enough to
// be filled from, as do the band's seeds, and that arc is as large as the readout says.
std::string checkSeedAtO(const FigureState& s, const AngleMarkPlan& plan)
{
    const int readout = plan.pOutsideArc ? centralFromAtoB(s) : centralFromBtoA(s);
    const double toA = direction(from(s.ox, s.oy, s.ax, s.ay));
    const double toB = direction(from(s.ox, s.oy, s.bx, s.by));
    const double start = plan.pOutsideArc ? toA : toB;
    const double end = plan.pOutsideArc ? toB : toA;
    double span = counterclockwise(start, end);
    if (span == 0)
        span = kTurn;  // A on B: the arc from B round to A is the whole circle
    const double seed = counterclockwise(start, direction(from(s.ox, s.oy, plan.seedOX, plan.seedOY)));
    std::ostringstream fault;
    if (!(0 < seed && seed < span))
        fault << "seed at O outside the arc; ";
    if (!plan.seedOClear)
        fault << "seed at O not taken as clear inside; ";
    if (!plan.seedsBandClear)
        fault << "band seeds not taken as clear inside; ";
    if (std::fabs(figureDegrees(span) - readout) > 1)
        fault << "arc of " << figureDegrees(span) << " but readout " << readout << "; ";
    return fault.str();
}

// The seed at P lies inside the angle APB, within the disc of 30 pixels, and that angle is
// half the readout.
std::string checkSeedAtP(const FigureState& s, const AngleMarkPlan& plan, double minimumDegrees)
{
    const Vec toA = from(s.px, s.py, s.ax, s.ay), toB = from(s.px, s.py, s.bx, s.by);
    const Vec toSeed = from(s.px, s.py, plan.seedPX, plan.seedPY);
    const double angle = std::fabs(std::atan2(cross(toA, toB), toA.x * toB.x + toA.y * toB.y));
    if (angle * 180 / M_PI < minimumDegrees)
        return {};
    std::ostringstream fault;
    const double turn = cross(toA, toB);
    if (!(cross(toA, toSeed) * turn > 0 && cross(toSeed, toB) * turn > 0))
        fault << "seed at P outside the angle APB; ";
    if (std::hypot(toSeed.x, toSeed.y) >= 30)
        fault << "seed at P outside the disc; ";
    if (!plan.seedPClear)
        fault << "seed at P not taken as clear inside; ";
    const int readout = plan.pOutsideArc ? centralFromAtoB(s) : centralFromBtoA(s);
    if (std::fabs(figureDegrees(2 * angle) - readout) > 1)
        fault << "angle APB of " << angle * 180 / M_PI << " degrees, readout " << readout << "; ";
    return fault.str();
}

// A, B and P every 10 degrees from 3, with every pair of turn counters that the drags of A
// and B can leave behind (A's counter only ever -1 or 0, B's 0 or 1).
TEST(SeedProperty, SeedsLieInsideTheRegionsTheReadoutMeasures)
{
    // An angle at P thinner than this cannot hold a whole pixel between its rays 20 pixels out.
    constexpr double kThinnest = 4;
    int checked = 0, failures = 0;
    std::ostringstream report;
    for (double turnsA : {-1.0, 0.0})
        for (double turnsB : {0.0, 1.0})
            for (int a = 3; a < 360; a += 10)
                for (int b = 3; b < 360; b += 10)
                    for (int p = 3; p < 360; p += 10) {
                        const FigureState s = figure(p, a, b, turnsA, turnsB);
                        const AngleMarkPlan plan = planAngleMarks(s);
                        std::string fault = checkSeedAtO(s, plan);
                        if (!plan.pOnChordEnd)
                            fault += checkSeedAtP(s, plan, kThinnest);
                        ++checked;
                        if (fault.empty())
                            continue;
                        if (++failures <= 10)
                            report << "P " << p << " A " << a << " B " << b << " turns " << turnsA
                                   << "/" << turnsB << ": " << fault << "\n";
                    }
    EXPECT_EQ(failures, 0) << report.str();
    EXPECT_EQ(checked, 4 * 36 * 36 * 36);
}

}  // namespace
