// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/Geometry.h"
#include "support/CircleFigure.h"

namespace {

// The figure as a reset leaves it: O (425, 325), radius 250, P 110, A 220, B 320.
FigureState initialFigure() { return figure(110, 220, 320); }

// A named rule with the place it should give. The rule is a plain function pointer, which the
// table's lambdas fit because they capture nothing.
struct Placed {
    std::string name;
    Point (*place)(const FigureState&);
    double x;
    double y;
};

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Placed& c, std::ostream* os) { *os << c.name; }

// Positions of the start-up figure to two decimals.
const Placed kStartUpPlaces[] = {
    {"P", [](const FigureState& s) { return pointAt(s, s.angP, s.radius); }, 339.72, 89.99},
    {"A", [](const FigureState& s) { return pointAt(s, s.angA, s.radius); }, 233.18, 485.32},
    {"B", [](const FigureState& s) { return pointAt(s, s.angB, s.radius); }, 616.06, 486.24},
    {"C", [](const FigureState& s) { return pointC(s); }, 509.90, 560.14},
    {"MarkerOfP",
     [](const FigureState& s) { return markerCorner(pointAt(s, s.angP, s.radius)); }, 334.72,
     84.99},
    {"LetterA",
     [](const FigureState& s) { return letterCorner(s, s.angA, s.radius + kLetterGap); },
     198.16, 489.56},
    {"LetterB",
     [](const FigureState& s) { return letterCorner(s, s.angB, s.radius + kLetterGap); },
     626.98, 490.59},
    {"LetterP",
     [](const FigureState& s) { return letterCorner(s, s.angP, s.radius + kLetterGapP); },
     314.08, 37.39},
    {"LetterC",
     [](const FigureState& s) { return letterCorner(s, s.angP + 180, s.radius + kLetterGap); },
     508.09, 573.36},
};

class StartUpPlaces : public ::testing::TestWithParam<Placed> {};

TEST_P(StartUpPlaces, LieWhereThePointMarkerAndLetterRulesPutThem)
{
    const Point at = GetParam().place(initialFigure());
    // Half a unit of the table's second decimal, so the expected values are as exact as they are
    // written.
    EXPECT_NEAR(at.x, GetParam().x, 0.005);
    EXPECT_NEAR(at.y, GetParam().y, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Figure, StartUpPlaces, ::testing::ValuesIn(kStartUpPlaces),
                         [](const auto& info) { return info.param.name; });

TEST(PointRule, ConvertsDegreesWithTheConstant314)
{
    // 90 degrees become 1.57 radians, just short of a quarter turn, so x is 425 + 250 * cos(1.57)
    // = 425.199. With the real pi it would be 425.
    const Point top = pointAt(initialFigure(), 90, 250);
    EXPECT_NEAR(top.x, 425.199, 0.0005);
    EXPECT_NEAR(top.y, 75.0001, 0.00005);
}

TEST(PointRule, PutsCJustOffTheMirrorImageOfP)
{
    const FigureState s = initialFigure();
    const Point p = pointAt(s, s.angP, s.radius);
    const Point mirror{2 * s.ox - p.x, 2 * s.oy - p.y};
    const Point c = pointC(s);
    // P and C are 3.14 radians apart and not pi. The missing 0.00159 radians at radius 250 make
    // about 0.4 pixels.
    EXPECT_NEAR(std::hypot(c.x - mirror.x, c.y - mirror.y), 0.4, 0.01);
}

// The pointer's direction goes back to degrees with the same constant, so that a dragged point
// lands under the pointer.
TEST(DegreeConversion, GoesBackWithTheSameConstant)
{
    EXPECT_DOUBLE_EQ(toRadians(180), 3.14);
    // Going back with the real pi would turn 110 into about 109.94, so a mixed pair of constants
    // fails here.
    for (const double degrees : {0.0, 45.5, 110.0, 359.9})
        EXPECT_DOUBLE_EQ(toDegrees(toRadians(degrees)), degrees);
}

}  // namespace
