// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "figure/Geometry.h"
#include "figure/Procedures.h"
#include "support/CircleFigure.h"
#include "support/Fixture.h"

// The inscribed angle theorem, seen in the pixels: whatever the user drags, the wedge at O
// covers the central readout's share of its disc and the wedge at P half of that.
namespace {

constexpr double kWedgeRadius = 30;
constexpr double kDegreeArea = std::numbers::pi * kWedgeRadius * kWedgeRadius / 360;

// A painted wedge differs from its ideal sector only along the sector's boundary: the two rays
// and the arc are drawn one pixel wide and left white, and the fill stops at them, so at most
// one pixel per pixel of boundary length is lost. The readout is floored to whole degrees (at
// P halved), which adds less than one degree's area.
double tolerance(double degrees)
{
    const double boundary = 2 * kWedgeRadius + kWedgeRadius * degrees * std::numbers::pi / 180;
    return boundary + kDegreeArea;
}

// The seed, rounded to a whole pixel, lies up to 0.71 pixels off the bisector, and a one-pixel
// boundary line covers up to a pixel beside the true ray; a wedge less than about 1.7 pixels
// wide on each side of the seed (10 pixels from O, 20 from P) may leave the seed on its boundary
// and stay empty: below about 19 degrees at O and 10 at P.
constexpr double kThinAtO = 20, kThinAtP = 10;

// Angular distance in degrees, 0..180.
double apart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360);
    return d > 180 ? 360 - d : d;
}

class WedgeAreaTest : public WindowTest {
protected:
    WedgeAreaTest()
    {
        // The lesson's path to both angles.
        f.Check6.click();
        f.Check7.click();
        f.Check8.click();
    }

    int filledAt(Point c, Rgb one, Rgb other) const
    {
        const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        const int reach = static_cast<int>(kWedgeRadius) + 2;
        return countColour(one, x, y, reach) + countColour(other, x, y, reach);
    }

    // Thin wedges are left to the test of thin wedges below.
    static void expectArea(int filled, double degrees, double thin, const char* where)
    {
        if (degrees < thin)
            return;
        EXPECT_NEAR(filled, degrees * kDegreeArea, tolerance(degrees)) << where << " " << degrees;
    }

    void expectAreasMatchTheReadout()
    {
        const double central = std::stoi(f.Label5(CentralAngle).caption());
        expectArea(filledAt(centreO(s), 0x0000FF, 0x808080), central, kThinAtO, "at O");
        const bool pNearAOrB = apart(s.angP, s.angA) < 3 || apart(s.angP, s.angB) < 3;
        if (!pNearAOrB)
            expectArea(filledAt(pointP(s), 0xFF0000, 0x000000), central / 2, kThinAtP, "at P");
    }
};

}  // namespace

TEST_F(WedgeAreaTest, RandomDragSessionsFromStartUpKeepBothWedgesTheSizeOfTheReadout)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pickTarget(0, 2), pickSteps(3, 12);
    std::uniform_real_distribution<double> direction(0, 2 * std::numbers::pi), distance(40, 450);
    int movements = 0;
    while (movements < 3000) {
        const Point targets[] = {pointP(s), pointA(s), pointB(s)};
        const Point grab = targets[pickTarget(random)];
        press(static_cast<float>(grab.x), static_cast<float>(grab.y));
        ASSERT_NE(s.dragTarget, drag::nothing);
        for (int step = pickSteps(random); step > 0; --step, ++movements) {
            const double theta = direction(random), r = distance(random);
            move(static_cast<float>(s.ox + r * std::cos(theta)),
                 static_cast<float>(s.oy - r * std::sin(theta)));
            SCOPED_TRACE(::testing::Message() << "movement " << movements << ": P " << s.angP
                                              << ", A " << s.angA << ", B " << s.angB
                                              << ", turns " << s.turnsA << "/" << s.turnsB);
            expectAreasMatchTheReadout();
            if (HasFailure())
                return;
        }
        release(0, 0);
    }
}

namespace {

struct ThinFigure {
    double angP, angA, angB;
};

}  // namespace

// A wedge too thin to hold its seed may stay empty, but it must never fill the rest of the disc.
TEST_F(WedgeAreaTest, AThinWedgeNeverSpillsOverItsSector)
{
    const ThinFigure figures[] = {
        {5, 130, 131}, {35, 170, 173}, {35, 10, 11}, {185, 10, 13}, {125, 55, 50},
    };
    for (const ThinFigure& fig : figures) {
        SCOPED_TRACE(::testing::Message()
                     << "P " << fig.angP << ", A " << fig.angA << ", B " << fig.angB);
        setAngles(s, fig.angP, fig.angA, fig.angB, s.turnsA, s.turnsB);
        f.gamen.clear();
        DrawAngleMarks(f);
        const double central = std::stoi(f.Label5(CentralAngle).caption());
        ASSERT_LT(central, kThinAtO);
        EXPECT_LE(filledAt(centreO(s), 0x0000FF, 0x808080),
                  central * kDegreeArea + tolerance(central))
            << "at O";
        EXPECT_LE(filledAt(pointP(s), 0xFF0000, 0x000000),
                  central / 2 * kDegreeArea + tolerance(central / 2))
            << "at P";
    }
}
