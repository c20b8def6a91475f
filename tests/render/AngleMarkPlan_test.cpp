// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/AngleMarks.h"
#include "support/CircleFigure.h"

namespace {

double turned(double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); }

struct Planned {
    std::string name;
    FigureState figure;
    bool pOutsideArc;
    int seedOX, seedOY;
    double bisectorP;  // up to whole turns
    int seedPX, seedPY;
};

void PrintTo(const Planned& c, std::ostream* os) { *os << c.name; }

const Planned kPlans[] = {
    {"StartUp", figure(110, 220, 320), true, 425, 335, 280, 343, 110},
    {"PBetweenAAndB", figure(270, 220, 320), false, 425, 315, 270, 424, 555},
    {"AAfterB", figure(100, 320, 220), false, 425, 335, 95, 384, 99},
};

class Plans : public ::testing::TestWithParam<Planned> {};

TEST_P(Plans, ChooseTheSideColoursAndSeeds)
{
    const Planned& want = GetParam();
    const AngleMarkPlan plan = planAngleMarks(want.figure);
    EXPECT_EQ(plan.pOutsideArc, want.pOutsideArc);
    EXPECT_EQ(plan.colourO, want.pOutsideArc ? 9 : 8);
    EXPECT_EQ(plan.bandColour, want.pOutsideArc ? 12 : 0);
    EXPECT_EQ(plan.colourP, want.pOutsideArc ? 12 : 0);
    EXPECT_EQ(plan.seedOX, want.seedOX);
    EXPECT_EQ(plan.seedOY, want.seedOY);
    EXPECT_NEAR(turned(plan.bisectorP), turned(want.bisectorP), 1e-9);
    EXPECT_EQ(plan.seedPX, want.seedPX);
    EXPECT_EQ(plan.seedPY, want.seedPY);
}

INSTANTIATE_TEST_SUITE_P(Render, Plans, ::testing::ValuesIn(kPlans),
                         [](const auto& info) { return info.param.name; });

// The central bisector points to the middle of the counterclockwise arc from A to B, also
// when the unwrapped angles differ by more than a turn.
TEST(CentralBisector, PointsToTheMiddleOfTheArcFromAToB)
{
    const struct {
        const char* name;
        FigureState figure;
        double bisectorO;
    } cases[] = {
        {"start-up", figure(110, 220, 320), 270},
        {"B before A", figure(100, 320, 220), 90},
        {"B turned on past 0", figure(110, 220, 10, 0, 1), 295},
        {"both counters stale", figure(180, 350, 5, -1, 1), 357.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(turned(planAngleMarks(c.figure).bisectorO), c.bisectorO, 1e-9) << c.name;
}

TEST(SeedRounding, TakesAnExactHalfToTheEvenPixel)
{
    // Here the seed at P lies exactly 20 pixels straight right of P.
    FigureState s = figure(165, 10, 20);
    ASSERT_EQ(planAngleMarks(s).bisectorP, 0);
    const struct {
        double at;
        int seedX, seedY;
    } cases[] = {{100.5, 120, 100}, {101.5, 122, 102}, {100.4, 120, 100}, {100.6, 121, 101}};
    for (const auto& c : cases) {
        s.px = c.at;
        s.py = c.at;
        const AngleMarkPlan plan = planAngleMarks(s);
        EXPECT_EQ(plan.seedPX, c.seedX) << c.at;
        EXPECT_EQ(plan.seedPY, c.seedY) << c.at;
    }
}

TEST(PlanAtEqualAngles, PutsTheSeedAtOOppositeA)
{
    const AngleMarkPlan plan = planAngleMarks(figure(110, 200, 200));
    EXPECT_FALSE(plan.pOutsideArc);
    const FigureState s = figure(110, 200, 200);
    const double towardsA = std::atan2(-(s.ay - s.oy), s.ax - s.ox);
    const double towardsSeed = std::atan2(-(plan.seedOY - s.oy), plan.seedOX - s.ox);
    EXPECT_NEAR(std::cos(towardsA - towardsSeed), -1, 0.01);
}

TEST(PlanWithPOnA, HasNoAngleAtP)
{
    for (const double p : {220.0, 320.0}) {
        const AngleMarkPlan plan = planAngleMarks(figure(p, 220, 320));
        EXPECT_TRUE(plan.pOnChordEnd) << p;
        EXPECT_FALSE(plan.seedPClear) << p;
        EXPECT_TRUE(plan.seedOClear) << p;
    }
    const AngleMarkPlan plan = planAngleMarks(figure(110, 220, 320));
    EXPECT_FALSE(plan.pOnChordEnd);
    EXPECT_TRUE(plan.seedOClear);
    EXPECT_TRUE(plan.seedPClear);
}

// One degree between A and B: at 10 pixels from O the wedge is a sixth of a pixel wide, and
// the rounded seed lies on a ray or beyond it.
TEST(PlanOfAThinAngle, LeavesOutTheFillsItsSeedsCannotHold)
{
    const AngleMarkPlan plan = planAngleMarks(figure(5, 130, 131));
    EXPECT_FALSE(plan.seedOClear);
    EXPECT_FALSE(plan.seedPClear);
}

// Six degrees between A and B: too thin for a seed 10 pixels from O, but near the arc the
// sector is 25 pixels wide, and the band's seeds lie there on the bisector.
TEST(PlanOfAShortArc, SeedsTheBandNearTheArc)
{
    for (const bool pOutside : {true, false}) {
        const FigureState s = pOutside ? figure(180, 0, 6) : figure(180, 6, 0);
        const AngleMarkPlan plan = planAngleMarks(s);
        ASSERT_EQ(plan.pOutsideArc, pOutside);
        EXPECT_FALSE(plan.seedOClear);
        EXPECT_TRUE(plan.seedsBandClear);
        // Along the bisector, or its opposite when P lies inside the arc from A to B.
        const double sense = pOutside ? 1 : -1, theta = toRadians(plan.bisectorO);
        const struct {
            int x, y;
            double distance;
        } seeds[] = {{plan.seedBandX, plan.seedBandY, 245.5},
                     {plan.seedInnerX, plan.seedInnerY, 238}};
        for (const auto& seed : seeds) {
            const Point on{s.ox + sense * seed.distance * std::cos(theta),
                           s.oy - sense * seed.distance * std::sin(theta)};
            EXPECT_LE(std::hypot(seed.x - on.x, seed.y - on.y), 0.71) << seed.distance;
        }
    }
}

}  // namespace

namespace {

// Whatever the chord, the construction line runs through P in the chord's direction and
// crosses the whole disc of 30 pixels around P without reaching far beyond it.
TEST(ConstructionLine, CrossesTheDiscAtPAlongTheChord)
{
    const Point p{300, 200};
    const struct {
        const char* name;
        Point towards;
    } chords[] = {
        {"vertical", {300, 450}},       {"steep", {340, 20}},
        {"diagonal", {100, 400}},       {"flat", {520, 200}},
        {"nearly flat", {80, 200.001}}, {"short and flat", {301, 200.5}},
    };
    for (const auto& chord : chords) {
        const Segment line = constructionLine(p, chord.towards);
        const double dx = chord.towards.x - p.x, dy = chord.towards.y - p.y;
        for (const Point end : {line.from, line.to}) {
            ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y)) << chord.name;
            const double reach = std::hypot(end.x - p.x, end.y - p.y);
            EXPECT_GT(reach, 30) << chord.name;
            EXPECT_LT(reach, 150) << chord.name;
            EXPECT_NEAR(((end.x - p.x) * dy - (end.y - p.y) * dx) / std::hypot(dx, dy) / reach, 0,
                        1e-9)
                << chord.name;
        }
        EXPECT_NEAR((line.from.x + line.to.x) / 2, p.x, 1e-9) << chord.name;
        EXPECT_NEAR((line.from.y + line.to.y) / 2, p.y, 1e-9) << chord.name;
    }
}

TEST(ConstructionLine, TowardsPItselfStaysAtP)
{
    const Segment line = constructionLine({300, 200}, {300, 200});
    EXPECT_EQ(line.from.x, 300);
    EXPECT_EQ(line.from.y, 200);
    EXPECT_EQ(line.to.x, 300);
    EXPECT_EQ(line.to.y, 200);
}

}  // namespace
