// SPDX-License-Identifier: GPL-3.0-or-later
#include "robust/Invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "figure/Form1.h"
#include "figure/Geometry.h"

namespace {

// Checks one Form1 by reading it and changing nothing. The state goes through checks of
// finiteness, position and range, then the controls are compared with the modes and the overlays
// are walked. The checks are independent: a failed one does not stop the next, so a single bad
// event can report several faults. The finiteness checks all end in expectFinite, which tells a
// number only by its place in the list, counted from 0.
void expectFinite(std::initializer_list<double> numbers, const char* what)
{
    int index = 0;
    for (double n : numbers) {
        EXPECT_TRUE(std::isfinite(n)) << what << " number " << index << " is " << n;
        ++index;
    }
}

void expectStateFinite(const FigureState& s)
{
    // The order here is the key to a failure's index: "FigureState number 2" is the radius, number
    // 6 is px. dragTarget and traceCount are not in the list; expectRanges bounds them.
    expectFinite({s.ox, s.oy, s.radius, s.angP, s.angA, s.angB, s.px, s.py, s.ax, s.ay, s.bx,
                  s.by, s.turnsA, s.turnsB, s.handleX, s.handleY, s.memoMode, s.penDown,
                  s.lineMode, s.lineDrawing, s.lineSlot, s.penColor, s.lineColor, s.gridOn,
                  s.lastX, s.lastY},
                 "FigureState");
}

// Each point lies where the point rule puts it for its angle and the radius.
void expectPointRule(const FigureState& s)
{
    const struct {
        const char* name;
        double angle, x, y;
    } points[] = {{"P", s.angP, s.px, s.py}, {"A", s.angA, s.ax, s.ay}, {"B", s.angB, s.bx, s.by}};
    for (const auto& p : points) {
        // Worked out again from the stored angle and radius, so an event that changes either
        // without moving the point fails here. The tolerance of 1e-9 leaves room for rounding
        // only.
        const Point expected = pointAt(s, p.angle, s.radius);
        EXPECT_NEAR(p.x, expected.x, 1e-9) << p.name << " off its circle";
        EXPECT_NEAR(p.y, expected.y, 1e-9) << p.name << " off its circle";
    }
}

void expectRanges(const FigureState& s)
{
    EXPECT_GE(s.radius, 75);
    EXPECT_LE(s.radius, 275);
    EXPECT_GE(s.dragTarget, 0);
    EXPECT_LE(s.dragTarget, 4);
    EXPECT_GE(s.traceCount, 0);
    EXPECT_LE(s.traceCount, 5);
    EXPECT_GE(s.lineSlot, 0);
    EXPECT_LE(s.lineSlot, 5);
    // Both modes may be off; only both on at once is a fault.
    EXPECT_FALSE(s.memoMode == 1 && s.lineMode == 1) << "both modes on";
}

// The mode buttons show their mode in bold, and each box is open to the user only while the
// box it depends on is ticked.
void expectControlsFollowTheModes(const Form1& f)
{
    const FigureState& s = f.state;
    EXPECT_EQ(f.Command3.bold(), s.memoMode == 1);
    EXPECT_EQ(f.Command5.bold(), s.lineMode == 1);
    EXPECT_EQ(f.Command4.bold(), s.gridOn == 1);
    // Each box is compared with the tick of the one directly before it. If Check6 is unticked
    // while Check7 keeps its tick, Check7 must be disabled but the InscribedAngle box still
    // enabled.
    EXPECT_EQ(f.Check7.enabled(), f.Check6.ticked());
    EXPECT_EQ(f.Check2(InscribedAngle).enabled(), f.Check7.ticked());
    EXPECT_EQ(f.Check2(CentralAngle).enabled(), f.Check8.ticked());
    for (const OptionButton* pen : f.Option1)
        EXPECT_EQ(pen->enabled(), s.memoMode == 1);
    for (const OptionButton* colour : f.Option2)
        EXPECT_EQ(colour->enabled(), s.lineMode == 1);
}

void expectOverlayFinite(const LineOverlay& l, const char* name)
{
    expectFinite({l.x1(), l.y1(), l.x2(), l.y2()}, name);
}

void expectOverlayFinite(const ShapeOverlay& shape, const char* name)
{
    expectFinite({shape.left(), shape.top(), shape.width(), shape.height()}, name);
}

void expectOverlayFinite(const LabelOverlay& label, const char* name)
{
    expectFinite({label.left(), label.top(), label.size().width, label.size().height}, name);
}

// Takes any group of pointers to overlays; the element type picks the overload. The elements share
// one name, so a failure does not say which of them broke.
template <class Overlays>
void expectOverlaysFinite(const Overlays& overlays, const char* name)
{
    for (const auto* o : overlays)
        expectOverlayFinite(*o, name);
}

void expectEveryOverlayFinite(const Form1& f)
{
    for (const ShapeOverlay* shape : {&f.Shape1, &f.Shape2, &f.Shape3, &f.Shape4, &f.Shape5})
        expectOverlayFinite(*shape, "Shape");
    expectOverlayFinite(f.Label7, "Label7");
    expectOverlaysFinite(f.Shape6, "Shape6");
    expectOverlaysFinite(f.Label2, "Label2");
    expectOverlaysFinite(f.Label3, "Label3");
    expectOverlaysFinite(f.Line1, "Line1");
    expectOverlaysFinite(f.Line2, "Line2");
    expectOverlaysFinite(f.Line3, "Line3");
    expectOverlaysFinite(f.Line4, "Line4");
    expectOverlaysFinite(f.Line5, "Line5");
}

}  // namespace

void expectInvariants(const Form1& f)
{
    expectStateFinite(f.state);
    expectPointRule(f.state);
    expectRanges(f.state);
    expectControlsFollowTheModes(f);
    expectEveryOverlayFinite(f);
}
