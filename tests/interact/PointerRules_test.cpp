// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "figure/Geometry.h"
#include "interact/PointerRules.h"
#include "support/CircleFigure.h"

namespace {

// Whole-pixel positions, so that a press exactly 50 away is exactly 50 away.
FigureState apart()
{
    FigureState s;
    s.px = 100;
    s.py = 100;
    s.ax = 300;
    s.ay = 300;
    s.bx = 500;
    s.by = 100;
    s.handleX = 700;
    s.handleY = 300;
    return s;
}

struct Press {
    float dx, dy;  // from the target's position
    std::int16_t grabbed;
};

// Reach 50 for the points, 20 for the handle; both bounds included.
void expectBoxesOf(Point at, std::int16_t target, float reach)
{
    const FigureState s = apart();
    const Press presses[] = {
        {0, 0, target},           {reach, reach, target},          {-reach, -reach, target},
        {reach, -reach, target},  {-reach, reach, target},         {reach + 1, 0, drag::nothing},
        {0, reach + 1, drag::nothing}, {-reach - 1, 0, drag::nothing},
        {0, -reach - 1, drag::nothing}, {reach + 1, reach + 1, drag::nothing},
    };
    for (const Press& p : presses) {
        const float x = static_cast<float>(at.x) + p.dx, y = static_cast<float>(at.y) + p.dy;
        EXPECT_EQ(hitTest(s, x, y), p.grabbed) << "press at (" << p.dx << ", " << p.dy << ")";
    }
}

}  // namespace

TEST(HitTest, BoxesReachFiftyAroundEachPointAndTwentyAroundTheHandle)
{
    const FigureState s = apart();
    {
        SCOPED_TRACE("P");
        expectBoxesOf(pointP(s), drag::pointP, 50);
    }
    {
        SCOPED_TRACE("A");
        expectBoxesOf(pointA(s), drag::pointA, 50);
    }
    {
        SCOPED_TRACE("B");
        expectBoxesOf(pointB(s), drag::pointB, 50);
    }
    {
        SCOPED_TRACE("handle");
        expectBoxesOf({s.handleX, s.handleY}, drag::handle, 20);
    }
}

struct Overlap {
    const char* name;
    FigureState s;
    Point press;
    int boxes;  // how many boxes hold the press
    std::int16_t grabbed;
};

TEST(HitTest, WhereBoxesOverlapTheHandleWinsOverBOverAOverP)
{
    const FigureState pa = figureOfRadius(250, 221, 226, 320);
    const FigureState ab = figureOfRadius(250, 110, 300, 306);
    const FigureState bHandle = figureOfRadius(200, 110, 220, 45);
    const FigureState all = figureOfRadius(200, 43, 44, 45);
    const auto mid = [](Point u, Point v) { return Point{(u.x + v.x) / 2, (u.y + v.y) / 2}; };
    // Inside the handle's box, on the side towards the circle.
    const auto nearHandle = [](const FigureState& s) {
        return Point{s.handleX - 15.0, s.handleY + 15.0};
    };
    const Overlap cases[] = {
        {"A over P", pa, mid(pointP(pa), pointA(pa)), 2, drag::pointA},
        {"B over A", ab, mid(pointA(ab), pointB(ab)), 2, drag::pointB},
        {"handle over B", bHandle, nearHandle(bHandle), 2, drag::handle},
        {"B over A over P", all, pointA(all), 3, drag::pointB},
        {"handle over all three", all, nearHandle(all), 4, drag::handle},
    };
    for (const Overlap& c : cases) {
        SCOPED_TRACE(c.name);
        const auto within = [&](Point at, double reach) {
            return std::fabs(c.press.x - at.x) <= reach && std::fabs(c.press.y - at.y) <= reach;
        };
        // The press lies in the boxes of the rivals, or the case proves nothing.
        const bool inP = within(pointP(c.s), 50), inA = within(pointA(c.s), 50),
                   inB = within(pointB(c.s), 50),
                   inHandle = within({c.s.handleX, c.s.handleY}, 20);
        ASSERT_EQ(inP + inA + inB + inHandle, c.boxes);
        EXPECT_EQ(hitTest(c.s, static_cast<float>(c.press.x), static_cast<float>(c.press.y)),
                  c.grabbed);
    }
}

TEST(HitTest, APressFarFromEverythingGrabsNothing)
{
    const FigureState s = figureOfRadius(250, 110, 220, 320);
    EXPECT_EQ(hitTest(s, 425, 325), drag::nothing);
    EXPECT_EQ(hitTest(s, -1e6f, 1e6f), drag::nothing);
}

namespace {

// atan's true radians read back as degrees with 3.14: a true direction of d degrees becomes
// d * kStretch in the right upper quadrant.
constexpr double kStretch = std::numbers::pi / 3.14;

struct Pointer {
    const char* name;
    float dx, dy;  // from O, dy upwards
    double angle;
};

}  // namespace

TEST(PointerAngle, TableOfDirectionsFromO)
{
    const FigureState s = figureOfRadius(250, 110, 220, 320);
    const Pointer cases[] = {
        {"right", 100, 0, 0},
        {"up", 0, 100, 90},
        {"left", -100, 0, 180},
        {"down", 0, -100, 270},
        {"on O", 0, 0, 90},
        {"right upper", 100, 100, 45 * kStretch},
        {"left upper", -100, 100, 180 - 45 * kStretch},
        {"left lower", -100, -100, 180 + 45 * kStretch},
        {"right lower", 100, -100, 360 - 45 * kStretch},
        {"just right of up", 0.001f, 1e4f, 90.04564},
        {"just left of up", -0.001f, 1e4f, 89.95436},
        {"just right of down", 0.001f, -1e4f, 269.95436},
        {"just left of down", -0.001f, -1e4f, 270.04564},
        {"far right upper", 1e7f, 1e7f, 45 * kStretch},
        {"far left upper", -1e7f, 1e7f, 180 - 45 * kStretch},
        {"far left lower", -1e7f, -1e7f, 180 + 45 * kStretch},
        {"far right lower", 1e7f, -1e7f, 360 - 45 * kStretch},
        {"far right", 1e7f, 0, 0},
        {"far down", 0, -1e7f, 270},
    };
    for (const Pointer& c : cases) {
        const float x = static_cast<float>(s.ox) + c.dx;
        const float y = static_cast<float>(s.oy) - c.dy;
        const double angle = pointerAngle(s, x, y);
        EXPECT_TRUE(std::isfinite(angle)) << c.name;
        EXPECT_NEAR(angle, c.angle, 1e-4) << c.name;
    }
}

TEST(PointerAngle, APointerOnTheRayOfAnAngleInTheRightUpperQuadrantGivesThatAngleBack)
{
    const FigureState s = figureOfRadius(250, 110, 220, 320);
    for (double angle : {0.5, 10.0, 45.0, 89.5}) {
        const Point at = pointAt(s, angle, 250);
        EXPECT_NEAR(pointerAngle(s, static_cast<float>(at.x), static_cast<float>(at.y)), angle,
                    1e-4)
            << angle;
    }
}

// The place a key step moves the pointer to reads the angle asked for, at every radius the
// handle allows, across the quadrant borders where pointerAngle adds 180 or 360, and never a
// hair below: a whole degree stays that whole degree.
TEST(PointerAt, ReadsTheAngleAskedForAndNeverBelowIt)
{
    const double angles[] = {0,   1,     44.5, 89,  89.95, 89.96, 90,    90.04, 90.05, 135, 180,
                             221, 269.9, 270,  270.04, 300, 321,  359,   359.5, 359.99};
    for (float radius : {76.0f, 250.0f, 274.0f}) {
        const FigureState s = figureOfRadius(radius, 110, 220, 320);
        for (double angle : angles) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", angle " << angle);
            const PointerPosition at = pointerAt(s, angle, radius);
            const double read = pointerAngle(s, at.x, at.y);
            EXPECT_GE(read, angle);
            EXPECT_LT(read, angle + 1e-4);
            EXPECT_NEAR(std::hypot(at.x - s.ox, at.y - s.oy), radius, 1e-3);
        }
    }
}

// Left of O and below it the point rule's place reads less than its angle: why key steps need
// the inverse.
TEST(PointerAt, DiffersFromThePointRuleWherePointerAngleAddsAHalfOrWholeTurn)
{
    const FigureState s = figureOfRadius(250, 110, 220, 320);
    for (double angle : {200.0, 300.0}) {
        const Point rule = pointAt(s, angle, 250);
        EXPECT_LT(pointerAngle(s, static_cast<float>(rule.x), static_cast<float>(rule.y)),
                  angle - 0.05)
            << angle;
    }
}
