// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>
#include <vector>

#include "figure/Geometry.h"
#include "interact/FigureRules.h"
#include "support/Fixture.h"

using namespace figure_rules;

namespace {

// Clicks the display check boxes in tabled orders and compares the whole outcome with the table:
// which boxes are ticked and enabled, which overlays show and which angle marks are painted. The
// enums name these things without a window; box(), visible() and probe() turn a name into a
// control, its visibility or a pixel to read. The parameterised test walks fixed lists of all
// names, so it also notices what should be off. The remaining tests cover what a table row cannot
// hold: stale readouts, wiped strokes and drags of P.
enum class Box { PointP, AngleAPB, Inscribed, AngleAOB, Central, Arc, Diameter, NonClear };

// Failure messages print the position in this list, from 0 for MarkerP to 14 for InscribedDegree.
// A new overlay needs a case in visible() and an entry in kOverlays, or no row checks it.
enum class Shown {
    MarkerP, LetterP, MarkerO, MarkerA, MarkerB, RadiusOA, RadiusOB, ChordPA, ChordPB,
    Diameter, LetterC, CentralValue, CentralDegree, InscribedValue, InscribedDegree,
};

// What the angle marks leave on the image, probed at the start-up figure's seeds.
enum class Mark { WedgeO, WedgeP, Band };

// One row of the table. The four sets are complete: whatever a set leaves out must be unticked,
// disabled, hidden or unpainted after the last click.
struct Sequence {
    const char* name;
    // Clicked in this order from the start-up state. A box named twice is toggled back, and a
    // click on a box disabled at that moment does nothing.
    std::vector<Box> clicks;
    std::set<Box> ticked;
    std::set<Box> enabled;
    std::set<Shown> shown;
    std::set<Mark> painted;
};

CheckBox& box(Form1& f, Box b)
{
    switch (b) {
    case Box::PointP: return f.Check6;
    case Box::AngleAPB: return f.Check7;
    case Box::Inscribed:
        return f.Check2(InscribedAngle);
    case Box::AngleAOB: return f.Check8;
    case Box::Central:
        return f.Check2(CentralAngle);
    case Box::Arc: return f.Check5;
    case Box::Diameter: return f.Check4;
    case Box::NonClear: return f.Check3;
    }
    // Reached only by a value outside the enum, which the tables do not hold.
    return f.Check3;
}

bool visible(const Form1& f, Shown o)
{
    switch (o) {
    case Shown::MarkerP: return f.Shape4.visible();
    case Shown::LetterP:
        return f.Label2(LetterP).visible();
    case Shown::MarkerO: return f.Shape5.visible();
    case Shown::MarkerA:
        return f.Shape6(MarkerA).visible();
    case Shown::MarkerB:
        return f.Shape6(MarkerB).visible();
    case Shown::RadiusOA:
        return f.Line1(RadiusOA).visible();
    case Shown::RadiusOB:
        return f.Line1(RadiusOB).visible();
    case Shown::ChordPA:
        return f.Line1(ChordPA).visible();
    case Shown::ChordPB:
        return f.Line1(ChordPB).visible();
    case Shown::Diameter:
        return f.Line1(DiameterPC).visible();
    case Shown::LetterC:
        return f.Label2(LetterC).visible();
    case Shown::CentralValue:
        return f.Label5(CentralAngle).visible();
    case Shown::CentralDegree:
        return f.Label6(CentralAngle).visible();
    case Shown::InscribedValue:
        return f.Label5(InscribedAngle).visible();
    case Shown::InscribedDegree:
        return f.Label6(InscribedAngle).visible();
    }
    return false;
}

// P at 110 lies outside the arc from A (220) to B (320): blue at O, red at P and on the band.
struct Probe {
    // A pixel of the image, and the colour it has while the mark is painted.
    int x, y;
    Rgb colour;
};

// The spots are fixed numbers and fit only the start-up figure, which the clicks do not move.
// WedgeO lies 10 pixels below O (425, 325), towards 270 degrees, the middle of the arc from 220 to
// 320. WedgeP lies about 20 pixels below P (339.72, 89.99). Band lies 245 pixels below O, just
// inside the radius of 250.
Probe probe(Mark m)
{
    switch (m) {
    case Mark::WedgeO: return {425, 335, 0x0000FF};
    case Mark::WedgeP: return {343, 110, 0xFF0000};
    case Mark::Band: return {425, 570, 0xFF0000};
    }
    return {};
}

using B = Box;
using S = Shown;
using M = Mark;

// The three boxes left out depend on another one: AngleAPB on PointP, Inscribed on AngleAPB, and
// Central on AngleAOB.
const std::set<Box> kAtStart = {B::PointP, B::AngleAOB, B::Arc, B::Diameter, B::NonClear};

// Takes the set by value, so kAtStart itself stays unchanged from row to row.
std::set<Box> plus(std::set<Box> boxes, std::initializer_list<Box> more)
{
    boxes.insert(more);
    return boxes;
}

// Two patterns run through the rows. Markers give way to lines: the chords replace the marker of
// P, the radii that of O, and A and B get theirs back only when neither angle box is ticked.
// Unticking a box also unticks and disables what depends on it: after PointP, AngleAPB, Inscribed
// and PointP again, nothing is ticked and the enabled boxes are those of the start. The names
// become test names, so they must be unique and hold only letters, digits or underscores.
const Sequence kSequences[] = {
    {"AtStart", {}, {}, kAtStart, {S::MarkerO, S::MarkerA, S::MarkerB}, {}},
    {"DisabledBoxesIgnoreClicks",
     {B::AngleAPB, B::Inscribed, B::Central},
     {},
     kAtStart,
     {S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
    {"PointP",
     {B::PointP},
     {B::PointP},
     plus(kAtStart, {B::AngleAPB}),
     {S::MarkerP, S::LetterP, S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
    {"AngleAPBAfterPointP",
     {B::PointP, B::AngleAPB},
     {B::PointP, B::AngleAPB},
     plus(kAtStart, {B::AngleAPB, B::Inscribed}),
     {S::LetterP, S::MarkerO, S::ChordPA, S::ChordPB},
     {M::WedgeP}},
    {"InscribedAfterAngleAPB",
     {B::PointP, B::AngleAPB, B::Inscribed},
     {B::PointP, B::AngleAPB, B::Inscribed},
     plus(kAtStart, {B::AngleAPB, B::Inscribed}),
     {S::LetterP, S::MarkerO, S::ChordPA, S::ChordPB, S::InscribedValue, S::InscribedDegree},
     {M::WedgeP}},
    {"AngleAOB",
     {B::AngleAOB},
     {B::AngleAOB},
     plus(kAtStart, {B::Central}),
     {S::RadiusOA, S::RadiusOB},
     {M::WedgeO}},
    {"CentralAfterAngleAOB",
     {B::AngleAOB, B::Central},
     {B::AngleAOB, B::Central},
     plus(kAtStart, {B::Central}),
     {S::RadiusOA, S::RadiusOB, S::CentralValue, S::CentralDegree},
     {M::WedgeO}},
    {"UntickingPointPUnticksTheInscribedAngleAndItsValue",
     {B::PointP, B::AngleAPB, B::Inscribed, B::PointP},
     {},
     kAtStart,
     {S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
    {"UntickingPointPKeepsAAndBHiddenUnderAngleAOB",
     {B::AngleAOB, B::PointP, B::AngleAPB, B::Inscribed, B::PointP},
     {B::AngleAOB},
     plus(kAtStart, {B::Central}),
     {S::RadiusOA, S::RadiusOB},
     {M::WedgeO}},
    {"UntickingAngleAPBUnderAngleAOBKeepsAAndBHidden",
     {B::PointP, B::AngleAPB, B::AngleAOB, B::AngleAPB},
     {B::PointP, B::AngleAOB},
     plus(kAtStart, {B::AngleAPB, B::Central}),
     {S::MarkerP, S::LetterP, S::RadiusOA, S::RadiusOB},
     {M::WedgeO}},
    {"UntickingAngleAOBUnderAngleAPBKeepsAAndBHidden",
     {B::PointP, B::AngleAPB, B::AngleAOB, B::AngleAOB},
     {B::PointP, B::AngleAPB},
     plus(kAtStart, {B::AngleAPB, B::Inscribed}),
     {S::LetterP, S::MarkerO, S::ChordPA, S::ChordPB},
     {M::WedgeP}},
    {"UntickingBothAngleBoxesBringsAAndBBack",
     {B::PointP, B::AngleAPB, B::AngleAOB, B::AngleAOB, B::AngleAPB},
     {B::PointP},
     plus(kAtStart, {B::AngleAPB}),
     {S::MarkerP, S::LetterP, S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
    {"UntickingAngleAOBUnticksTheCentralValue",
     {B::AngleAOB, B::Central, B::AngleAOB},
     {},
     kAtStart,
     {S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
    {"EverythingAtOnce",
     {B::PointP, B::AngleAPB, B::Inscribed, B::AngleAOB, B::Central, B::Arc, B::Diameter},
     {B::PointP, B::AngleAPB, B::Inscribed, B::AngleAOB, B::Central, B::Arc, B::Diameter},
     plus(kAtStart, {B::AngleAPB, B::Inscribed, B::Central}),
     {S::LetterP, S::ChordPA, S::ChordPB, S::RadiusOA, S::RadiusOB, S::Diameter, S::LetterC,
      S::CentralValue, S::CentralDegree, S::InscribedValue, S::InscribedDegree},
     {M::WedgeO, M::WedgeP, M::Band}},
    {"Arc", {B::Arc}, {B::Arc}, kAtStart, {S::MarkerO, S::MarkerA, S::MarkerB}, {M::Band}},
    {"ArcTwice", {B::Arc, B::Arc}, {}, kAtStart, {S::MarkerO, S::MarkerA, S::MarkerB}, {}},
    {"Diameter",
     {B::Diameter},
     {B::Diameter},
     kAtStart,
     {S::MarkerO, S::MarkerA, S::MarkerB, S::Diameter, S::LetterC},
     {}},
    {"DiameterTwice", {B::Diameter, B::Diameter}, {}, kAtStart,
     {S::MarkerO, S::MarkerA, S::MarkerB}, {}},
    {"NonClear", {B::NonClear}, {B::NonClear}, kAtStart, {S::MarkerO, S::MarkerA, S::MarkerB},
     {}},
};

// These two lists drive the checks. A name missing here is silently skipped, even if a row
// mentions it.
const Box kBoxes[] = {B::PointP, B::AngleAPB, B::Inscribed, B::AngleAOB,
                      B::Central, B::Arc, B::Diameter, B::NonClear};
const Shown kOverlays[] = {
    S::MarkerP, S::LetterP, S::MarkerO, S::MarkerA, S::MarkerB, S::RadiusOA, S::RadiusOB,
    S::ChordPA, S::ChordPB, S::Diameter, S::LetterC, S::CentralValue, S::CentralDegree,
    S::InscribedValue, S::InscribedDegree,
};

class ClickSequence : public WindowTest, public ::testing::WithParamInterface<Sequence> {};

}  // namespace

TEST_P(ClickSequence, LeavesTheBoxesOverlaysAndMarksAsTheInterlocksSay)
{
    const Sequence& seq = GetParam();
    // Goes through click(), as the user does, so that the interlocks run and disabled boxes can
    // refuse.
    for (Box b : seq.clicks)
        box(f, b).click();
    for (Box b : kBoxes) {
        const std::string caption = box(f, b).caption();
        // Comparing two truth values catches a box wrongly ticked as well as one wrongly left
        // unticked; the checks below work the same way.
        EXPECT_EQ(box(f, b).ticked(), seq.ticked.count(b) == 1) << "ticked: " << caption;
        EXPECT_EQ(box(f, b).enabled(), seq.enabled.count(b) == 1) << "enabled: " << caption;
    }
    for (Shown o : kOverlays)
        EXPECT_EQ(visible(f, o), seq.shown.count(o) == 1) << "shown: " << static_cast<int>(o);
    for (Mark m : {M::WedgeO, M::WedgeP, M::Band}) {
        const Probe p = probe(m);
        // For a mark the row leaves out, the pixel may have any colour but the mark's own.
        EXPECT_EQ(pixel(p.x, p.y) == p.colour, seq.painted.count(m) == 1)
            << "painted: " << static_cast<int>(m);
    }
    // What the boxes show stands where the rules put it.
    const FigureState& st = f.state;
    // Positions are checked only for ticked boxes, since the rows make no claim about where a
    // hidden overlay lies.
    if (f.Check6.ticked()) {
        expectLetter(f.Label2(LetterP), st, st.angP, kLetterGapP, "letter P");
        expectMarker(f.Shape4, pointP(st), "marker P");
    }
    // Each chord starts at P and ends at A or B, and each radius below starts at O. The direction
    // matters, because start and end are compared separately.
    if (f.Check7.ticked()) {
        expectStart(f.Line1(ChordPA), pointP(st), "chord PA");
        expectEnd(f.Line1(ChordPA), pointA(st), "chord PA");
        expectStart(f.Line1(ChordPB), pointP(st), "chord PB");
        expectEnd(f.Line1(ChordPB), pointB(st), "chord PB");
    }
    if (f.Check8.ticked()) {
        expectStart(f.Line1(RadiusOA), centreO(st), "radius OA");
        expectEnd(f.Line1(RadiusOA), pointA(st), "radius OA");
        expectStart(f.Line1(RadiusOB), centreO(st), "radius OB");
        expectEnd(f.Line1(RadiusOB), pointB(st), "radius OB");
    }
}

// Names each case after its row, so a failure reads AtStart or ArcTwice and not a bare index.
INSTANTIATE_TEST_SUITE_P(Display, ClickSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class DisplayTogglesTest : public WindowTest {};

}  // namespace

TEST_F(DisplayTogglesTest, TickingAValueBoxWritesTheCurrentValues)
{
    // B moves behind the readouts' back; ticking the box must measure again.
    f.Check8.click();
    // The floors give 300 - 220 = 80 for the central angle, and half of that, 40, for the
    // inscribed one.
    s.angB = 300.5;
    const Point b = pointAt(s, s.angB, s.radius);
    // The stored coordinates are set along with the angle, so that the state still describes one
    // single point B.
    s.bx = b.x;
    s.by = b.y;
    // Still the start-up value, which proves that the 80 below comes from the click and not from
    // the change of state.
    ASSERT_EQ(f.Label5(CentralAngle).caption(), "100");
    f.Check2(CentralAngle).click();
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "80");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "40");
    EXPECT_TRUE(f.Label5(CentralAngle).visible());
}

TEST_F(DisplayTogglesTest, TickingOrUntickingTheArcBoxWipesAMemoStroke)
{
    // The first round ticks the box and the second unticks it; each draws a new stroke, so both
    // clicks have something to wipe.
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        f.gamen.setDrawWidth(3);
        // The stroke runs at y 40, above the top of the circle at y 75, so nothing of the figure
        // covers the probed pixel.
        f.gamen.line(100, 40, 300, 40, palette::red);
        ASSERT_EQ(pixel(200, 40), 0xFF0000u);
        f.Check5.click();
        EXPECT_EQ(pixel(200, 40), 0xFFFFFFu);
        // The band is there after the first click and gone after the second, so the wipe did not
        // cost the box its own mark.
        EXPECT_EQ(pixel(425, 570) == 0xFF0000u, f.Check5.ticked()) << "the band";
    }
}

TEST_F(DisplayTogglesTest, TheDiameterShowsWhereTheLastDragOfPLeftIt)
{
    // The target lies 250 pixels left of O and level with it, which makes P's angle exactly 180.
    drag(static_cast<float>(s.px), static_cast<float>(s.py), 175, 325);
    ASSERT_EQ(s.angP, 180);
    // The line is hidden during the drag, so its place has to be right when it appears and not
    // only while it is seen to move.
    ASSERT_FALSE(f.Line1(DiameterPC).visible());
    f.Check4.click();
    EXPECT_TRUE(f.Line1(DiameterPC).visible());
    EXPECT_TRUE(f.Label2(LetterC).visible());
    expectPFollows(f);
    EXPECT_NEAR(f.Line1(DiameterPC).x2(), 675, 0.5);  // C opposite P, right of O
    // The wider tolerance is needed. C is placed at 360 degrees, which the constant 3.14 turns
    // into 6.28 radians, a little short of a full turn, and that puts C about 0.8 below O's level.
    EXPECT_NEAR(f.Line1(DiameterPC).y2(), 325, 1);
}

TEST_F(DisplayTogglesTest, WithNonClearADragOfPKeepsTheWedgesOfEveryPosition)
{
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        // Comes first in both rounds, so that the second does not start with P and the ticked
        // boxes where the first left them.
        f.Command1.click();
        f.Check6.click();
        f.Check7.click();
        // Clicks only if the box is not yet in the wanted state, so it does not matter whether
        // Command1 changes it.
        if (kept != f.Check3.ticked())
            f.Check3.click();
        // P from 110 to 170 in steps of 15 degrees: wedges 65 pixels apart do not overlap.
        press(static_cast<float>(s.px), static_cast<float>(s.py));
        // P's own place after each move, at 125, 140, 155 and 170 degrees. Neighbours are 2 * 250
        // * sin(7.5 degrees), or about 65 pixels, apart.
        std::vector<Point> positions;
        for (double direction = 125; direction <= 170; direction += 15) {
            const Point at = pointAt(s, direction, s.radius);
            move(static_cast<float>(at.x), static_cast<float>(at.y));
            positions.push_back(pointP(s));
        }
        release(0, 0);
        // Leaves out the last position, where a wedge stands in both rounds. Writing i + 1 on the
        // left avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
            const int wedge = countColour(0xFF0000, static_cast<int>(positions[i].x),
                                          static_cast<int>(positions[i].y), 32);
            if (kept)
                EXPECT_GT(wedge, 100) << "position " << i;
            else
                EXPECT_EQ(wedge, 0) << "position " << i;
        }
        // The current wedge must be there with and without NonClear; otherwise a drag that paints
        // nothing would pass the first round.
        const Point last = positions.back();
        EXPECT_GT(countColour(0xFF0000, static_cast<int>(last.x), static_cast<int>(last.y), 32),
                  100);
    }
}
