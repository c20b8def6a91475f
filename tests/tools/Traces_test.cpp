// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <vector>

#include "figure/Geometry.h"
#include "support/Fixture.h"

namespace {

class TracesTest : public WindowTest {
protected:
    void leave() { f.Command7(LeaveTraces).click(); }
    void erase() { f.Command7(EraseTraces).click(); }

    // Drags P to the given angle with the mouse, as the user would.
    void dragPTo(double angle)
    {
        // Uses the current radius, so the target lies on the circle after a resize too. P may end
        // up slightly off the requested angle, which is why the checks read the figure's state and
        // not the angle.
        const Point to = pointAt(s, angle, s.radius);
        drag(static_cast<float>(s.px), static_cast<float>(s.py), static_cast<float>(to.x),
             static_cast<float>(to.y), 1);
    }

    // Slot n shows P, A and B as the figure stands now.
    void expectTraceOfNow(int n) const
    {
        SCOPED_TRACE(n);
        // Both sides are compared as float, the type the overlays return, so that rounding alone
        // cannot make them differ.
        const float px = static_cast<float>(s.px), py = static_cast<float>(s.py);
        const LineOverlay &toA = f.Line5(2 * n), &toB = f.Line5(2 * n + 1);
        EXPECT_EQ(toA.x1(), px);
        EXPECT_EQ(toA.y1(), py);
        EXPECT_EQ(toA.x2(), static_cast<float>(s.ax));
        EXPECT_EQ(toA.y2(), static_cast<float>(s.ay));
        EXPECT_EQ(toB.x1(), px);
        EXPECT_EQ(toB.y1(), py);
        EXPECT_EQ(toB.x2(), static_cast<float>(s.bx));
        EXPECT_EQ(toB.y2(), static_cast<float>(s.by));
        // The letter is placed for a radius 17 larger than the circle's, and the number 16 to the
        // right and 16 below it. At start-up that gives (321.92, 59.01) and (337.92, 75.01).
        const Point letter = letterCorner(s, s.angP, s.radius + 17);
        EXPECT_EQ(f.Label3(n).left(), static_cast<float>(letter.x));
        EXPECT_EQ(f.Label3(n).top(), static_cast<float>(letter.y));
        EXPECT_EQ(f.Label3(n + 5).left(), f.Label3(n).left() + 16);
        EXPECT_EQ(f.Label3(n + 5).top(), f.Label3(n).top() + 16);
        EXPECT_EQ(f.Label3(n + 5).caption(), std::to_string(n + 1));
    }

    // Slot n is off the canvas: its lines at x 1100, its labels at `labelsLeft`.
    void expectParked(int n, float labelsLeft) const
    {
        SCOPED_TRACE(n);
        for (int i : {2 * n, 2 * n + 1}) {
            EXPECT_EQ(f.Line5(i).x1(), 1100);
            EXPECT_EQ(f.Line5(i).x2(), 1100);
        }
        // Labels stand at 1200 after start-up or a resize and at 1100 after an erase, so this
        // value also tells how the slot came to be empty.
        EXPECT_EQ(f.Label3(n).left(), labelsLeft);
        EXPECT_EQ(f.Label3(n + 5).left(), labelsLeft);
    }

    // Every coordinate of the trace overlays, to see that something left them alone.
    std::vector<float> traceOverlays() const
    {
        // The order is fixed: ten lines with four numbers each fill 0 to 39, then label i starts
        // at 40 + 2i. The erasing test computes its indices from this.
        std::vector<float> numbers;
        for (const LineOverlay* l : f.Line5)
            numbers.insert(numbers.end(), {l->x1(), l->y1(), l->x2(), l->y2()});
        for (const LabelOverlay* l : f.Label3)
            numbers.insert(numbers.end(), {l->left(), l->top()});
        return numbers;
    }
};

// The result equals the literal in a test exactly: 33972.0 / 100.0 is the double 339.72, while the
// unrounded float is not.
double twoDecimals(float v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

TEST_F(TracesTest, TheFirstTraceAfterStartUpRecordsPAndItsChords)
{
    leave();
    EXPECT_EQ(s.traceCount, 1);
    const LineOverlay &toA = f.Line5(0), &toB = f.Line5(1);
    // Fixed numbers also catch an error in the start-up geometry itself, which expectTraceOfNow()
    // would miss because it takes its expected values from the figure.
    EXPECT_EQ(twoDecimals(toA.x1()), 339.72);
    EXPECT_EQ(twoDecimals(toA.y1()), 89.99);
    EXPECT_EQ(twoDecimals(toA.x2()), 233.18);
    EXPECT_EQ(twoDecimals(toA.y2()), 485.32);
    EXPECT_EQ(twoDecimals(toB.x1()), 339.72);
    EXPECT_EQ(twoDecimals(toB.y1()), 89.99);
    EXPECT_EQ(twoDecimals(toB.x2()), 616.06);
    EXPECT_EQ(twoDecimals(toB.y2()), 486.24);
    EXPECT_EQ(twoDecimals(f.Label3(0).left()), 321.92);
    EXPECT_EQ(twoDecimals(f.Label3(0).top()), 59.01);
    EXPECT_EQ(twoDecimals(f.Label3(5).left()), 337.92);
    EXPECT_EQ(twoDecimals(f.Label3(5).top()), 75.01);
    EXPECT_EQ(f.Label3(0).caption(), "Ｐ");
    EXPECT_EQ(f.Label3(5).caption(), "1");
    EXPECT_EQ(toA.colour(), 0x008000u);
    EXPECT_EQ(toA.width(), 3);
}

TEST_F(TracesTest, SixPressesLeaveFiveNumberedTracesAndTheSixthChangesNothing)
{
    const double angles[] = {100, 80, 60, 140, 160};
    for (int n = 0; n < 5; ++n) {
        dragPTo(angles[n]);
        leave();
        EXPECT_EQ(s.traceCount, n + 1);
        expectTraceOfNow(n);
    }
    // Moves P to a new place first, so that a sixth press which overwrote a slot would show up as
    // changed numbers.
    dragPTo(30);
    const std::vector<float> five = traceOverlays();
    leave();
    EXPECT_EQ(s.traceCount, 5);
    EXPECT_EQ(traceOverlays(), five);
}

TEST_F(TracesTest, ErasingRemovesTheNewestFirstAndLeavesTheOthersInPlace)
{
    for (double angle : {100.0, 80.0, 60.0}) {
        dragPTo(angle);
        leave();
    }
    for (int newest = 2; newest >= 0; --newest) {
        SCOPED_TRACE(newest);
        // Taken anew in each round, so it already holds the slots parked by earlier rounds.
        std::vector<float> expected = traceOverlays();
        erase();
        EXPECT_EQ(s.traceCount, newest);
        expectParked(newest, 1100);
        // Only the x coordinates of the newest slot changed; its y values and the older slots
        // stay as they were.
        for (int i : {2 * newest, 2 * newest + 1}) {
            expected[4 * i] = 1100;
            expected[4 * i + 2] = 1100;
        }
        expected[40 + 2 * newest] = 1100;
        expected[40 + 2 * (newest + 5)] = 1100;
        EXPECT_EQ(traceOverlays(), expected);
    }
}

TEST_F(TracesTest, ErasingWithNoTraceChangesNothing)
{
    const std::vector<float> before = traceOverlays();
    erase();
    EXPECT_EQ(s.traceCount, 0);
    EXPECT_EQ(traceOverlays(), before);
    for (int n = 0; n < 5; ++n)
        expectParked(n, 1200);
}

TEST_F(TracesTest, DraggingPLeavesTheTracesWhereTheyWere)
{
    leave();
    const std::vector<float> before = traceOverlays();
    dragPTo(45);
    // Makes sure that P really moved; otherwise unchanged overlays would prove nothing.
    ASSERT_NEAR(s.angP, 45, 0.2);
    EXPECT_EQ(traceOverlays(), before);
}

TEST_F(TracesTest, AResizeParksAllTracesButTheirSlotsStayInUse)
{
    for (double angle : {100.0, 80.0, 60.0}) {
        dragPTo(angle);
        leave();
    }
    drag(s.handleX, s.handleY, 625, 300, 2);
    ASSERT_EQ(s.radius, 200);
    EXPECT_EQ(s.traceCount, 3);
    for (int n = 0; n < 5; ++n)
        expectParked(n, 1200);

    // The three parked traces still count, so the new one goes into slot 3 and not into slot 0,
    // and only one more fits after it.
    leave();
    expectTraceOfNow(3);
    dragPTo(150);
    leave();
    EXPECT_EQ(s.traceCount, 5);
    expectTraceOfNow(4);
    leave();
    EXPECT_EQ(s.traceCount, 5);

    // Parked traces take one press each to erase, like those in view, and their labels go from
    // 1200 to 1100.
    for (int left = 4; left >= 0; --left) {
        erase();
        EXPECT_EQ(s.traceCount, left);
    }
    for (int n = 0; n < 5; ++n)
        expectParked(n, 1100);
    erase();
    EXPECT_EQ(s.traceCount, 0);
}
