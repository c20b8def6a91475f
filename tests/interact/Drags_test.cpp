// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>
#include <vector>

#include "figure/Geometry.h"
#include "interact/FigureRules.h"
#include "support/Fixture.h"
#include "support/Parking.h"
#include "tools/StraightLines.h"
#include "tools/Traces.h"

using namespace figure_rules;

namespace {

// One movement of a session: the pointer 250 pixels from O in a true direction, and what the
// figure holds afterwards. Directions end in .5 so that no angle lies near a whole degree.
struct Movement {
    // The point being dragged; a change from one row to the next means letting go and taking hold
    // of the other.
    std::int16_t target;
    double direction;
    // Expected after the movement, for both points, so that the one not held is seen to stay put.
    double angA, angB;
    // Whole turns, kept because an angle starts again at 0: A passing 0 clockwise makes -1, B
    // passing it counterclockwise makes 1.
    double turnsA, turnsB;
    // Captions as the labels show them, so "2.5" also checks how the number is written.
    const char* central;
    const char* inscribed;
};

// The order of the movements is part of the test: the turn counters depend on where the point came
// from, so the same direction can expect different values in two rows.
struct Session {
    const char* name;
    std::vector<Movement> moves;
};

constexpr std::int16_t kA = drag::pointA, kB = drag::pointB;

// P stays at 110 throughout.
const Session kSessions[] = {
    {"AClockwiseAcrossZeroAndBack",
     {
         {kA, 200.5, 200.5, 320, 0, 0, "120", "60"},
         {kA, 100.5, 100.5, 320, 0, 0, "140", "70"},  // past P
         {kA, 30.5, 30.5, 320, 0, 0, "70", "35"},
         {kA, 340.5, 340.5, 320, -1, 0, "20", "10"},  // clockwise across 0
         {kA, 20.5, 20.5, 320, 0, 0, "60", "30"},     // back; below B the counter clears
         {kA, 340.5, 340.5, 320, -1, 0, "20", "10"},
         {kA, 330.5, 330.5, 320, -1, 0, "10", "5"},
         {kA, 300.5, 300.5, 320, 0, 0, "20", "10"},   // below B
         {kA, 340.5, 340.5, 320, 0, 0, "20", "10"},
         {kA, 20.5, 20.5, 320, 0, 0, "60", "30"},     // counterclockwise across 0: unchanged
         {kA, 200.5, 200.5, 320, 0, 0, "120", "60"},
     }},
    {"BCounterclockwiseAcrossZeroAndBack",
     {
         {kB, 340.5, 220, 340.5, 0, 0, "120", "60"},
         {kB, 20.5, 220, 20.5, 0, 1, "160", "80"},    // counterclockwise across 0
         {kB, 340.5, 220, 340.5, 0, 0, "120", "60"},  // clockwise back across 0
         {kB, 20.5, 220, 20.5, 0, 1, "160", "80"},
         {kB, 60.5, 220, 60.5, 0, 1, "200", "100"},
         {kB, 150.5, 220, 150.5, 0, 1, "70", "35"},   // past P
         {kB, 230.5, 220, 230.5, 0, 0, "10", "5"},    // above A the counter clears
         {kB, 150.5, 220, 150.5, 0, 0, "70", "35"},
     }},
    {"AAndBInTurn",
     {
         {kA, 30.5, 30.5, 320, 0, 0, "70", "35"},
         {kA, 340.5, 340.5, 320, -1, 0, "20", "10"},
         {kB, 350.5, 340.5, 350.5, -1, 0, "10", "5"},
         {kB, 10.5, 340.5, 10.5, -1, 1, "30", "15"},
         {kA, 30.5, 30.5, 10.5, -1, 1, "20", "10"},
         {kA, 5.5, 5.5, 10.5, 0, 1, "5", "2.5"},
         {kB, 340.5, 5.5, 340.5, 0, 0, "25", "12.5"},
     }},
};

// Where the pointer lies in a true direction from O, by the real pi.
Point pointer(const FigureState& s, double direction, double distance = 250)
{
    // The y axis of the canvas points down, so the sine is subtracted.
    const double theta = direction * std::numbers::pi / 180;
    return {s.ox + distance * std::cos(theta), s.oy - distance * std::sin(theta)};
}

Point positionOf(const FigureState& s, std::int16_t target)
{
    // Whatever is neither A nor B gives P; the callers pass only P, A and B.
    return target == drag::pointA ? pointA(s) : target == drag::pointB ? pointB(s) : pointP(s);
}

// The stored angle lies under the pointer up to the 3.14 stretch of the arctangent.
constexpr double kAngleSlack = 0.05;

class DragSession : public WindowTest, public ::testing::WithParamInterface<Session> {
protected:
    void SetUp() override { f.Check6.click(); }  // "点Ｐ", so that P's marker follows too

    void grab(std::int16_t target)
    {
        // Taken from the current state, so a point is also found where an earlier movement left
        // it.
        const Point at = positionOf(s, target);
        press(static_cast<float>(at.x), static_cast<float>(at.y));
        // A failed ASSERT leaves only this helper, which is why the test calls it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(s.dragTarget, target);
    }
};

}  // namespace

TEST_P(DragSession, AnglesTurnCountersReadoutsAndOverlaysAfterEachMovement)
{
    std::int16_t held = drag::nothing;
    int step = 0;
    for (const Movement& m : GetParam().moves) {
        SCOPED_TRACE(::testing::Message() << "movement " << ++step << " to " << m.direction);
        // Movements of the same point stay within one drag. Letting go between them would hide
        // mistakes in following the point across 0.
        if (m.target != held) {
            release(0, 0);
            ASSERT_NO_FATAL_FAILURE(grab(m.target));
            held = m.target;
        }
        const Point at = pointer(s, m.direction);
        move(static_cast<float>(at.x), static_cast<float>(at.y));
        // At a quarter turn the constant 3.14 stretches 90 degrees to 90.046, which the slack
        // still covers.
        EXPECT_NEAR(s.angA, m.angA, kAngleSlack);
        EXPECT_NEAR(s.angB, m.angB, kAngleSlack);
        // Exact, because a drag of A or B must not touch P at all.
        EXPECT_EQ(s.angP, 110);
        EXPECT_EQ(s.turnsA, m.turnsA);
        EXPECT_EQ(s.turnsB, m.turnsB);
        // The readout takes the arc that does not hold P. With A at 200.5 it is 320 - 200 = 120;
        // at 100.5, A has passed P at 110, so it becomes 360 - (320 - 100) = 140.
        EXPECT_EQ(f.Label5(CentralAngle).caption(), m.central);
        EXPECT_EQ(f.Label5(InscribedAngle).caption(), m.inscribed);
        expectFollows(f, m.target);
        expectReadoutAsPainted(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, DragSession, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A direction for P and the caption it should leave; A and B stay at 220 and 320.
struct PMovement {
    double direction;
    const char* central;
};

class DragTest : public WindowTest {};

}  // namespace

TEST_F(DragTest, PFollowsThePointerAndTheReadoutTakesTheSideThePainterFills)
{
    f.Check6.click();
    // Only 270.5 and 230.5 lie between A and B and give the 260 of the long way round; elsewhere
    // it is 100. The pair 89.9 and 90.1 crosses the top, where the pointer is almost straight
    // above O and the tangent changes sign.
    const PMovement moves[] = {
        {150.5, "100"}, {200.5, "100"}, {270.5, "260"}, {330.5, "100"},
        {45.5, "100"},  {89.9, "100"},  {90.1, "100"},  {230.5, "260"},
    };
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    ASSERT_EQ(s.dragTarget, drag::pointP);
    for (const PMovement& m : moves) {
        SCOPED_TRACE(m.direction);
        // Far outside the circle: P still lands on it, in the pointer's direction.
        const Point at = pointer(s, m.direction, 400);
        move(static_cast<float>(at.x), static_cast<float>(at.y));
        EXPECT_NEAR(s.angP, m.direction, kAngleSlack);
        EXPECT_EQ(s.angA, 220);
        EXPECT_EQ(s.angB, 320);
        EXPECT_EQ(f.Label5(CentralAngle).caption(), m.central);
        expectPFollows(f);
        expectReadoutAsPainted(f);
    }
}

TEST_F(DragTest, APointerFarOutsideTheWindowKeepsEveryNumberFinite)
{
    // One point far out in each quadrant, and one exactly level with O, where the vertical
    // distance is 0.
    const Point far[] = {{1e6, 1e6}, {-1e6, 1e6}, {-1e6, -1e6}, {1e6, -1e6}, {1e6, 325}};
    for (std::int16_t target : {drag::pointP, drag::pointA, drag::pointB}) {
        SCOPED_TRACE(target);
        const Point at = positionOf(s, target);
        press(static_cast<float>(at.x), static_cast<float>(at.y));
        ASSERT_EQ(s.dragTarget, target);
        for (const Point& p : far) {
            move(static_cast<float>(p.x), static_cast<float>(p.y));
            // Coordinates are checked along with the angles, since an infinite or undefined number
            // in either would spread to the overlays.
            for (double v : {s.angP, s.angA, s.angB, s.px, s.py, s.ax, s.ay, s.bx, s.by}) {
                EXPECT_TRUE(std::isfinite(v));
            }
            for (double angle : {s.angP, s.angA, s.angB}) {
                EXPECT_GE(angle, 0);
                EXPECT_LE(angle, 360);
            }
            expectFollows(f, target);
            expectReadoutAsPainted(f);
        }
        // Ends this drag so that the next press can take hold of another point.
        release(0, 0);
    }
}

namespace {

struct HandleMovement {
    float reach;  // pointer x - ox
    float y;      // ignored by the drag
    // The radius held afterwards: the reach itself if it lies strictly between 75 and 275,
    // otherwise the radius from the movement before.
    float radius;
};

}  // namespace

TEST_F(DragTest, TheHandleKeepsTheRadiusStrictlyBetween75And275AndSlidesOnTheDiagonal)
{
    // Refused values follow accepted ones to show that the radius is kept and not clamped to the
    // limit: 75 after 76 leaves 76, 1e6 leaves 274, and -100 after 200 leaves 200.
    const HandleMovement moves[] = {
        {76, 600, 76},   {75, 600, 76},   {74, 10, 76},   {274, -500, 274},
        {275, 75, 274},  {1e6f, 75, 274}, {200, 75, 200}, {-100, 75, 200},
        {150.5f, 75, 150.5f},
    };
    // The handle starts at O plus the radius to the right and up: 425 + 250 and 325 - 250.
    press(675, 75);
    ASSERT_EQ(s.dragTarget, drag::handle);
    for (const HandleMovement& m : moves) {
        SCOPED_TRACE(m.reach);
        move(static_cast<float>(s.ox) + m.reach, m.y);
        EXPECT_EQ(s.radius, m.radius);
        EXPECT_EQ(s.handleX, static_cast<float>(s.ox) + m.radius);
        // Follows from the radius alone, whatever y the pointer has, and this keeps the handle on
        // the diagonal through O.
        EXPECT_EQ(s.handleY, static_cast<float>(s.oy) - m.radius);
        EXPECT_EQ(f.Shape3.left(), s.handleX);
        EXPECT_EQ(f.Shape3.top(), s.handleY);
        // Shape2 is the square around the circle, from ox - radius to ox + radius, so its top
        // right corner is where the handle sits.
        EXPECT_EQ(f.Shape2.left(), static_cast<float>(s.ox) - m.radius);
        EXPECT_EQ(f.Shape2.top(), static_cast<float>(s.oy) - m.radius);
        EXPECT_EQ(f.Shape2.width(), 2 * m.radius);
        expectLaidOut(f);
        expectReadoutAsPainted(f);
        EXPECT_EQ(s.dragTarget, drag::handle);  // out of range the drag goes on
    }
}

TEST_F(DragTest, AResizeLaysTheFigureOutAnewButKeepsTheToolsSlots)
{
    // A straight line in slot 1 and one trace of P.
    f.Command5.click();
    drag(100, 500, 300, 600);
    // Clicked a second time to leave line drawing; otherwise the press on the handle below could
    // start another line.
    f.Command5.click();
    f.Command7(LeaveTraces).click();
    ASSERT_TRUE(f.Check1(0).ticked());
    ASSERT_EQ(s.lineSlot, 2);
    ASSERT_EQ(s.traceCount, 1);
    // The line must be away from its parking place first, or the parked check at the end would
    // prove nothing.
    ASSERT_NE(f.Line4(0).x1(), 1000);
    // Every display box the user can tick.
    for (CheckBox* box : {&f.Check5, &f.Check6, &f.Check7, &f.Check2(InscribedAngle), &f.Check8,
                          &f.Check2(CentralAngle)})
        box->click();
    // These two can only tick if the boxes they depend on were clicked before them: Check6 then
    // Check7 for the inscribed value, Check8 for the central one. The order in the list above
    // matters for that reason.
    ASSERT_TRUE(f.Check2(CentralAngle).ticked() && f.Check2(InscribedAngle).ticked());

    press(675, 75);
    // 625 - 425 makes the new radius 200.
    move(625, 75);

    EXPECT_EQ(s.radius, 200);
    for (CheckBox* box : {&f.Check5, &f.Check6, &f.Check7, &f.Check2(InscribedAngle), &f.Check8,
                          &f.Check2(CentralAngle)})
        EXPECT_FALSE(box->ticked()) << box->caption();
    // These three depend on a box that is now unticked, so they must be disabled as well, as at
    // the start.
    for (CheckBox* box : {&f.Check7, &f.Check2(InscribedAngle), &f.Check2(CentralAngle)})
        EXPECT_FALSE(box->enabled()) << box->caption();
    for (FigureLine line : {RadiusOA, RadiusOB, ChordPA, ChordPB})
        EXPECT_FALSE(f.Line1(line).visible()) << "Line1(" << line << ")";
    EXPECT_FALSE(f.Shape4.visible());
    EXPECT_FALSE(f.Label2(LetterP).visible());
    for (Control* readout : {&f.Label5(CentralAngle), &f.Label6(CentralAngle),
                             &f.Label5(InscribedAngle), &f.Label6(InscribedAngle)})
        EXPECT_FALSE(readout->visible());
    expectLinesAndTracesParked(f);
    // The lines and traces themselves are parked, but their bookkeeping stays: the box is still
    // ticked, the next line goes to slot 2 and one trace is still counted.
    EXPECT_TRUE(f.Check1(0).ticked());
    EXPECT_EQ(s.lineSlot, 2);
    EXPECT_EQ(s.traceCount, 1);
    // Counts over the whole image, so leftovers of the band or of either wedge show up wherever
    // the old radius had put them.
    EXPECT_EQ(countColour(0xFF0000) + countColour(0x0000FF), 0) << "the marks were not cleared";
}
