// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "figure/Procedures.h"
#include "support/CircleFigure.h"
#include "support/Fixture.h"

namespace {

constexpr double kTurn = 2 * M_PI;
constexpr Rgb kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080, kBlue = 0x0000FF,
              kRed = 0xFF0000;
// Pixels this close to the edge of a region may go either way.
constexpr double kMargin = 1.5;

double direction(double dx, double dy) { return std::atan2(-dy, dx); }
double counterclockwise(double from, double to) { return std::fmod(to - from + 2 * kTurn, kTurn); }

double toSegment(Point q, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
}

// The part of a ring (a disc when `inner` is 0) between two directions, counterclockwise.
struct Sector {
    Point centre;
    double inner, outer;
    double start, span;  // screen radians
    Rgb colour;

    Point along(double angle, double r) const
    {
        return {centre.x + r * std::cos(angle), centre.y - r * std::sin(angle)};
    }
    bool holdsDirection(double angle) const { return counterclockwise(start, angle) < span; }
    bool contains(Point q) const
    {
        const double r = std::hypot(q.x - centre.x, q.y - centre.y);
        return inner < r && r < outer && holdsDirection(direction(q.x - centre.x, q.y - centre.y));
    }
    double toArc(Point q, double radius) const
    {
        const double r = std::hypot(q.x - centre.x, q.y - centre.y);
        if (holdsDirection(direction(q.x - centre.x, q.y - centre.y)))
            return std::fabs(r - radius);
        const Point a = along(start, radius), b = along(start + span, radius);
        return std::min(std::hypot(q.x - a.x, q.y - a.y), std::hypot(q.x - b.x, q.y - b.y));
    }
    double toEdge(Point q) const
    {
        double d = std::min(toArc(q, outer), std::min(toSegment(q, along(start, inner), along(start, outer)),
                                                      toSegment(q, along(start + span, inner),
                                                                along(start + span, outer))));
        if (inner > 0)
            d = std::min(d, toArc(q, inner));
        return d;
    }
};

Sector around(Point centre, double inner, double outer, Point from, Point to, Rgb colour)
{
    const double start = direction(from.x - centre.x, from.y - centre.y);
    const double span = counterclockwise(start, direction(to.x - centre.x, to.y - centre.y));
    return {centre, inner, outer, start, span, colour};
}

// The angle APB: the narrower of the two ways from ray PA to ray PB.
Sector angleAtP(const FigureState& s, Rgb colour)
{
    Sector wedge = around(pointP(s), 0, 30, pointA(s), pointB(s), colour);
    if (wedge.span > M_PI)
        wedge = around(pointP(s), 0, 30, pointB(s), pointA(s), colour);
    return wedge;
}

// A window whose image is checked against the regions it should show.
class RegionTest : public WindowTest {
protected:
    // Inside a region its colour, away from every region white; nothing else anywhere.
    std::string mismatches(const std::vector<Sector>& regions) const
    {
        std::ostringstream report;
        int count = 0;
        for (int y = 0; y < f.gamen.height(); ++y) {
            for (int x = 0; x < f.gamen.width(); ++x) {
                const Point q{double(x), double(y)};
                const Rgb colour = pixel(x, y);
                Rgb expected = kWhite;
                bool nearAnEdge = false;
                bool allowed = colour == kWhite;
                for (const Sector& region : regions) {
                    allowed = allowed || colour == region.colour;
                    nearAnEdge = nearAnEdge || region.toEdge(q) <= kMargin;
                    if (region.contains(q))
                        expected = region.colour;
                }
                if (allowed && (nearAnEdge || colour == expected))
                    continue;
                if (++count <= 8)
                    report << std::hex << "(" << std::dec << x << "," << y << ") is " << std::hex
                           << colour << "; ";
            }
        }
        if (count)
            report << std::dec << count << " pixels wrong";
        return report.str();
    }
};

// The three regions, and the boxes that ask for them: Check8, Check5 and Check7.
enum Paints { atO = 1, band = 2, atP = 4 };

struct Painting {
    std::string name;
    double angP, angA, angB, turnsB;
    int boxes;         // the regions whose boxes are ticked
    int paints;        // the regions expected filled
    bool arcFromA;     // the sector at O runs counterclockwise from A to B, else from B to A
    Rgb colourO, colourBand, colourP;
    std::string readout;
    void (*adjust)(FigureState&) = nullptr;
};

void PrintTo(const Painting& c, std::ostream* os) { *os << c.name; }

const int kAll = atO | band | atP;

const Painting kPaintings[] = {
    {"StartUpCentralAngle", 110, 220, 320, 0, atO, atO, true, kBlue, kRed, kRed, "100"},
    {"StartUpInscribedAngle", 110, 220, 320, 0, atP, atP, true, kBlue, kRed, kRed, "100"},
    {"StartUpArc", 110, 220, 320, 0, band, band, true, kBlue, kRed, kRed, "100"},
    {"StartUpAll", 110, 220, 320, 0, kAll, kAll, true, kBlue, kRed, kRed, "100"},
    {"StartUpNone", 110, 220, 320, 0, 0, 0, true, kBlue, kRed, kRed, "100"},
    {"PBetweenAAndB", 270, 220, 320, 0, kAll, kAll, false, kGrey, kBlack, kBlack, "260"},
    {"PBetweenAAndBNone", 270, 220, 320, 0, 0, 0, false, kGrey, kBlack, kBlack, "260"},
    {"AAfterB", 100, 320, 220, 0, kAll, kAll, false, kGrey, kBlack, kBlack, "100"},
    {"BTurnedOnPastZero", 110, 220, 10, 1, kAll, kAll, true, kBlue, kRed, kRed, "150"},
    {"ChordPANearlyFlat", 340, 200, 300, 0, atP | atO, atP | atO, true, kBlue, kRed, kRed, "100"},
    {"ChordPAFlat", 340, 200, 300, 0, atP | atO, atP | atO, true, kBlue, kRed, kRed, "100",
     [](FigureState& s) { s.py = s.ay; }},
    {"POnA", 220, 220, 320, 0, atP | atO, atO, false, kGrey, kBlack, kBlack, "260"},
};

class Paintings : public RegionTest, public ::testing::WithParamInterface<Painting> {
protected:
    void paint(const Painting& c)
    {
        setAngles(s, c.angP, c.angA, c.angB, 0, c.turnsB);
        if (c.adjust)
            c.adjust(s);
        f.Check8.setValue(c.boxes & atO ? 1 : 0);
        f.Check5.setValue(c.boxes & band ? 1 : 0);
        f.Check7.setValue(c.boxes & atP ? 1 : 0);
        f.gamen.clear();
        DrawAngleMarks(f);
    }

    std::vector<Sector> expectedRegions(const Painting& c) const
    {
        const Point from = c.arcFromA ? pointA(s) : pointB(s);
        const Point to = c.arcFromA ? pointB(s) : pointA(s);
        std::vector<Sector> regions;
        if (c.paints & atO)
            regions.push_back(around(centreO(s), 0, 30, from, to, c.colourO));
        if (c.paints & band)
            regions.push_back(around(centreO(s), s.radius - 8, s.radius - 1, from, to, c.colourBand));
        if (c.paints & atP)
            regions.push_back(angleAtP(s, c.colourP));
        return regions;
    }
};

TEST_P(Paintings, FillExactlyTheRegionsOfTheTickedBoxes)
{
    const Painting& c = GetParam();
    paint(c);
    const std::vector<Sector> regions = expectedRegions(c);
    EXPECT_EQ(mismatches(regions), "");
    for (const Sector& region : regions)
        EXPECT_GT(countColour(region.colour), 0);
    EXPECT_EQ(f.Label5(CentralAngle).caption(), c.readout);
}

INSTANTIATE_TEST_SUITE_P(Render, Paintings, ::testing::ValuesIn(kPaintings),
                         [](const auto& info) { return info.param.name; });

// A short arc between A and B, with P far from both.
struct ShortArc {
    std::string name;
    double angP, angA, angB, turnsB;
    bool pOutsideArc;  // the band runs counterclockwise from A to B in red, else from B in black
};

void PrintTo(const ShortArc& c, std::ostream* os) { *os << c.name; }

const ShortArc kShortArcs[] = {
    {"A0B6", 180, 0, 6, 0, true},
    {"A300B307", 100, 300, 307, 0, true},
    {"A90B93", 270, 90, 93, 0, true},
    {"A357BTurnedOnTo3", 180, 357, 3, 1, true},
    {"A10B11", 200, 10, 11, 0, true},
    {"B0A6", 180, 6, 0, 0, false},
    {"B120A127_5", 300, 127.5, 120, 0, false},
    {"B200A204_5", 20, 204.5, 200, 0, false},
    {"B358A3", 180, 3, 358, 0, false},
    {"B250A252", 70, 252, 250, 0, false},
};

const float kRadii[] = {75, 150, 250, 275};

// The band shows however close B comes to A, as long as it is wide enough to hold a pixel
// between the two rays; it never colours anything beyond its own part of the ring.
class ShortArcBands : public RegionTest,
                      public ::testing::WithParamInterface<std::tuple<ShortArc, float>> {
protected:
    ShortArcBands()
    {
        const auto& [arc, radius] = GetParam();
        s.radius = radius;
        setAngles(s, arc.angP, arc.angA, arc.angB, 0, arc.turnsB);
        f.Check5.setValue(1);
        f.gamen.clear();
        DrawAngleMarks(f);
        const Point from = arc.pOutsideArc ? pointA(s) : pointB(s);
        const Point to = arc.pOutsideArc ? pointB(s) : pointA(s);
        band_ = around(centreO(s), s.radius - 8, s.radius - 1, from, to,
                       arc.pOutsideArc ? kRed : kBlack);
    }

    // Steps of one pixel along the middle of the band, from just past one ray to just before the
    // other, where the band's colour must lie.
    std::vector<Point> alongTheMiddle() const
    {
        const double middle = s.radius - 4.5;
        const double clearOfRays = 1.5 / middle;
        std::vector<Point> steps;
        for (double turn = clearOfRays; turn <= band_.span - clearOfRays; turn += 1 / middle)
            steps.push_back(band_.along(band_.start + turn, middle));
        return steps;
    }

    // Pixels of the band's colour nearer to O or farther from it than the ring: in a sector too
    // thin to have pixels clear of its rays, this is what tells that the inside went white again.
    int offTheRing() const
    {
        int count = 0;
        for (int y = 0; y < f.gamen.height(); ++y)
            for (int x = 0; x < f.gamen.width(); ++x) {
                const double r = std::hypot(x - s.ox, y - s.oy);
                const bool onRing = band_.inner - kMargin < r && r < band_.outer + kMargin;
                count += pixel(x, y) == band_.colour && !onRing;
            }
        return count;
    }

    Sector band_;
};

TEST_P(ShortArcBands, ColourTheirArcAndNothingElse)
{
    EXPECT_EQ(mismatches({band_}), "");
    EXPECT_EQ(offTheRing(), 0);
    const double width = (s.radius - 4.5) * band_.span;
    if (width < 3)
        return;  // too thin to be sure of a pixel between the rays: only nothing else may show
    const std::vector<Point> steps = alongTheMiddle();
    ASSERT_FALSE(steps.empty());
    for (const Point q : steps)
        EXPECT_GT(countColour(band_.colour, int(std::lround(q.x)), int(std::lround(q.y)), 1), 0)
            << "no band at (" << q.x << ", " << q.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Render, ShortArcBands,
                         ::testing::Combine(::testing::ValuesIn(kShortArcs),
                                            ::testing::ValuesIn(kRadii)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "Radius"
                                 + std::to_string(int(std::get<1>(info.param)));
                         });

TEST_F(WindowTest, StartUpLeavesTheImageWhite)
{
    EXPECT_EQ(countColour(kWhite), f.gamen.width() * f.gamen.height());
}

// The seed at P for P at 270 between A and B lies above P, inside the black wedge.
TEST_F(WindowTest, TheWedgeAtPHoldsItsSeed)
{
    setAngles(s, 270, 220, 320);
    f.Check7.setValue(1);
    f.gamen.clear();
    DrawAngleMarks(f);
    EXPECT_EQ(pixel(424, 555), kBlack);
    EXPECT_EQ(pixel(425, 335), kWhite);
}

}  // namespace

namespace {

// A wedge only a few pixels wide may have its seed rounded onto the far side of a ray; it may
// then stay empty, but its fill must not paint the neighbouring region instead.
class ThinWedges : public WindowTest {
protected:
    ThinWedges()
    {
        f.Check5.setValue(1);
        f.Check7.setValue(1);
        f.Check8.setValue(1);
    }

    int paintedNear(Point centre, int reach, Rgb a, Rgb b) const
    {
        const int x = static_cast<int>(std::lround(centre.x));
        const int y = static_cast<int>(std::lround(centre.y));
        return countColour(a, x, y, reach) + countColour(b, x, y, reach);
    }
};

TEST_F(ThinWedges, NeverFillTheRestOfTheDisc)
{
    // Arcs from A to B of a fraction of a degree to a few degrees, all round the circle, with P
    // across the circle from them.
    int figures = 0;
    for (double a = 0.5; a < 360; a += 6.7) {
        for (const double arc : {0.4, 1.0, 1.7, 2.6, 3.5}) {
            const double b = std::fmod(a + arc, 360);
            setAngles(s, std::fmod(a + 180, 360), a, b);
            f.gamen.clear();
            DrawAngleMarks(f);
            const double wedgeAtO = M_PI * 30 * 30 * arc / 360;
            const double ring = M_PI * (249.0 * 249 - 242.0 * 242) * arc / 360;
            SCOPED_TRACE(::testing::Message() << "A " << a << ", B " << b);
            EXPECT_LE(paintedNear(centreO(s), 31, kBlue, kGrey), wedgeAtO + 2 * 30 + 1);
            EXPECT_LE(paintedNear(pointP(s), 31, kRed, kBlack), wedgeAtO / 2 + 2 * 30 + 1);
            EXPECT_LE(countColour(kRed) + countColour(kBlack), ring + wedgeAtO / 2 + 2 * 30 + 30);
            ++figures;
            if (HasFailure())
                return;
        }
    }
    EXPECT_EQ(figures, 54 * 5);
}

}  // namespace
