// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/Fixture.h"
#include "support/Parking.h"

namespace {

using StartUp = WindowTest;

TEST_F(StartUp, CaptionsTheWindow)
{
    EXPECT_EQ(f.window.caption(), "円周角の定理　　 by Morvane");
}

// Check6 is enabled because it is the root of a chain: ticking it enables Check7, which in turn
// enables the inscribed-angle box.
TEST_F(StartUp, LeavesTheDisplayBoxesUntickedAndTheirDependantsDisabled)
{
    for (const CheckBox* box : {&f.Check5, &f.Check6, &f.Check8, &f.Check7, &f.Check2(CentralAngle),
                                &f.Check2(InscribedAngle)})
        EXPECT_FALSE(box->ticked());
    EXPECT_FALSE(f.Check7.enabled());
    EXPECT_FALSE(f.Check2(CentralAngle).enabled());
    EXPECT_FALSE(f.Check2(InscribedAngle).enabled());
    EXPECT_TRUE(f.Check6.enabled());
    EXPECT_TRUE(f.Check3.visible());
    EXPECT_TRUE(f.Check3.enabled());
}

// The load handler selects Option1(NarrowRed) and then Option2(LineRed); all twelve options form
// one group, so the second selection deselects the first, though both handlers have run.
TEST_F(StartUp, DisablesTheOptionsWithRedLinesChosenLast)
{
    for (int i = 0; i < f.Option1.count(); ++i) {
        EXPECT_FALSE(f.Option1(i).enabled()) << i;
        EXPECT_FALSE(f.Option1(i).selected()) << i;
    }
    for (int i = 0; i < f.Option2.count(); ++i) {
        EXPECT_FALSE(f.Option2(i).enabled()) << i;
        // Index 0 is the red line colour, the one option of the twelve left selected.
        EXPECT_EQ(f.Option2(i).selected(), i == 0) << i;
    }
    EXPECT_EQ(f.Option1.count(), 8);
    EXPECT_EQ(f.Option2.count(), 4);
    // 12 is the palette's red. The pen keeps it, with the thin width 3, even though no pen option
    // is selected any more.
    EXPECT_EQ(s.penColor, 12);
    EXPECT_EQ(f.penWidth, 3);
    EXPECT_EQ(s.lineColor, 12);
}

TEST_F(StartUp, LeavesEveryToolOff)
{
    EXPECT_FALSE(f.Command3.bold());
    EXPECT_FALSE(f.Command4.bold());
    EXPECT_FALSE(f.Command5.bold());
    EXPECT_EQ(s.memoMode, 0);
    EXPECT_EQ(s.lineMode, 0);
    EXPECT_EQ(s.gridOn, 0);
    EXPECT_EQ(s.traceCount, 0);
    EXPECT_EQ(s.dragTarget, 0);
    EXPECT_FALSE(f.Shape1.visible());
}

TEST_F(StartUp, HidesTheReadoutsHoldingTheirFirstValues)
{
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(f.Label5(i).visible()) << i;
        EXPECT_FALSE(f.Label6(i).visible()) << i;
    }
    // The captions are filled in while hidden: 320 - 220 = 100 for the central angle and half of
    // that for the inscribed one.
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "100");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "50");
}

TEST_F(StartUp, HidesPTheLinesAndTheLetterC)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(f.Line1(i).visible()) << i;
    EXPECT_FALSE(f.Shape4.visible());
    EXPECT_FALSE(f.Label2(LetterP).visible());
    EXPECT_FALSE(f.Label2(LetterC).visible());
}

// The positions are top left corners, worked out from the centre 425, 325 and the radius 250.
TEST_F(StartUp, ShowsOAAndBWhereTheRulesPutThem)
{
    // A dot's corner lies 5 left of and 5 above its point: O gives 420, 320, and B at 616.06,
    // 486.24 gives 611.06, 481.24.
    const struct {
        const char* name;
        const ShapeOverlay& dot;
        float left, top;
    } markers[] = {{"O", f.Shape5, 420, 320},
                   {"A", f.Shape6(MarkerA), 228.18f, 480.32f},
                   {"B", f.Shape6(MarkerB), 611.06f, 481.24f}};
    for (const auto& m : markers) {
        EXPECT_TRUE(m.dot.visible()) << m.name;
        EXPECT_NEAR(m.dot.left(), m.left, 0.005) << m.name;
        EXPECT_NEAR(m.dot.top(), m.top, 0.005) << m.name;
    }
    // The letters A and B fit a distance of 280 from O, 30 beyond the circle, less 12 across and
    // 15 up. For B, 425 + 280 * 0.76422 - 12 is 626.98. Their captions are full-width characters,
    // while O is a plain one.
    const struct {
        const char* name;
        const LabelOverlay& letter;
        float left, top;
    } letters[] = {{"Ａ", f.Label2(LetterA), 198.16f, 489.56f},
                   {"Ｂ", f.Label2(LetterB), 626.98f, 490.59f},
                   {"O", f.Label2(LetterO), 372, 305}};
    for (const auto& l : letters) {
        EXPECT_TRUE(l.letter.visible()) << l.name;
        EXPECT_EQ(l.letter.caption(), l.name);
        EXPECT_NEAR(l.letter.left(), l.left, 0.005) << l.name;
        EXPECT_NEAR(l.letter.top(), l.top, 0.005) << l.name;
    }
}

TEST_F(StartUp, PlacesTheCircleAndItsHandle)
{
    // The circle's square runs from 425 - 250 = 175 to 675 across and from 75 to 575 down, with
    // the handle at its top right corner.
    EXPECT_EQ(f.Shape2.left(), 175);
    EXPECT_EQ(f.Shape2.top(), 75);
    EXPECT_EQ(f.Shape2.width(), 500);
    EXPECT_EQ(f.Shape2.height(), 500);
    EXPECT_EQ(f.Shape3.left(), 675);
    EXPECT_EQ(f.Shape3.top(), 75);
    EXPECT_TRUE(f.Shape2.visible());
    EXPECT_TRUE(f.Shape3.visible());
}

TEST_F(StartUp, ParksTheStraightLinesAndTraces)
{
    expectLinesAndTracesParked(f);
    // Five slots have one line each; five traces have two chords and two labels each, which makes
    // ten of both.
    EXPECT_EQ(f.Line4.count(), 5);
    EXPECT_EQ(f.Line5.count(), 10);
    EXPECT_EQ(f.Label3.count(), 10);
}

TEST_F(StartUp, LaysTheGridHiddenEvery25Pixels)
{
    // The counts are asserted because the loops below index up to them.
    ASSERT_EQ(f.Line2.count(), 26);
    ASSERT_EQ(f.Line3.count(), 35);
    for (int k = 0; k < 26; ++k) {
        const LineOverlay& row = f.Line2(k);
        EXPECT_FALSE(row.visible()) << k;
        EXPECT_EQ(row.x1(), 0);
        EXPECT_EQ(row.x2(), 875);
        // Multiples of 25 are exact as floats, so plain equality works. The last row lies at 625,
        // where the columns end.
        EXPECT_EQ(row.y1(), 25 * k);
        EXPECT_EQ(row.y2(), 25 * k);
    }
    for (int k = 0; k < 35; ++k) {
        const LineOverlay& column = f.Line3(k);
        EXPECT_FALSE(column.visible()) << k;
        EXPECT_EQ(column.y1(), 0);
        EXPECT_EQ(column.y2(), 625);
        // The last column lies at 25 * 34 = 850, one step short of the row ends at 875.
        EXPECT_EQ(column.x1(), 25 * k);
        EXPECT_EQ(column.x2(), 25 * k);
    }
}

}  // namespace
