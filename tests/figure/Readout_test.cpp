// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "figure/Procedures.h"
#include "figure/Readout.h"
#include "support/Fixture.h"

namespace {

// Checks the angle readouts in two stages. Each row of arcs is loaded into a bare FigureState and
// measured from A to B and from B to A, without a window. The label tests then call the readout
// procedures on a real window and read back the captions they wrote.
struct Arc {
    std::string name;
    double angA, turnsA, angB, turnsB;
    int fromAtoB;
    int fromBtoA;
};

void PrintTo(const Arc& c, std::ostream* os) { *os << c.name; }

// Angles are floored before they are subtracted, and a turn counts as 360: in BTurnedOnOnce, 10 +
// 360 - 220 = 150. With stale counters on both, 365 - (-10) = 375, and a whole turn comes off to
// leave 15.
const Arc kArcs[] = {
    {"StartUp", 220, 0, 320, 0, 100, 260},
    {"AnglesAreFlooredFirst", 220.7, 0, 320.2, 0, 100, 260},
    {"ArcThroughZero", 350, 0, 10, 0, 20, 340},
    {"ATurnedBackOnce", 350, -1, 10, 0, 20, 340},
    {"BTurnedOnOnce", 220, 0, 10, 1, 150, 210},
    {"StaleCountersOnBoth", 350, -1, 5, 1, 15, 345},
    {"EqualAngles", 200, 0, 200, 0, 0, 360},
    // Within one whole degree the floors meet: the short way is 0, the long way 360.
    {"SameDegreeAFirst", 200.3, 0, 200.7, 0, 0, 360},
    {"SameDegreeBFirst", 200.7, 0, 200.3, 0, 360, 0},
};

class Readouts : public ::testing::TestWithParam<Arc> {};

TEST_P(Readouts, MeasureTheArcBothWaysRound)
{
    const Arc& arc = GetParam();
    FigureState s;
    s.angA = arc.angA;
    s.turnsA = arc.turnsA;
    s.angB = arc.angB;
    s.turnsB = arc.turnsB;
    EXPECT_EQ(centralFromAtoB(s), arc.fromAtoB);
    EXPECT_EQ(centralFromBtoA(s), arc.fromBtoA);
}

INSTANTIATE_TEST_SUITE_P(Figure, Readouts, ::testing::ValuesIn(kArcs),
                         [](const auto& info) { return info.param.name; });

TEST(InscribedReadout, IsHalfTheCentralInItsShortestForm)
{
    const struct {
        int central;
        const char* text;
    } halves[] = {{100, "50"}, {51, "25.5"}, {1, "0.5"}, {0, "0"}, {359, "179.5"}, {360, "180"}};
    for (const auto& half : halves)
        EXPECT_EQ(inscribedText(half.central), half.text) << half.central;
}

using ReadoutLabels = WindowTest;

// Both procedures write the same two labels, so the second call must replace 20 and 10 with 340
// and 170. The last pair, 61 - 10 = 51, brings in the half degree.
TEST_F(ReadoutLabels, TakeTheCaptionsOfTheProcedureLastCalled)
{
    s.angA = 350;
    s.angB = 10;
    ReadoutFromAtoB(f);
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "20");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "10");
    ReadoutFromBtoA(f);
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "340");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "170");
    s.angB = 61;
    s.angA = 10;
    ReadoutFromAtoB(f);
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "51");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "25.5");
}

}  // namespace
