// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixture.h"

namespace {

// Checks the grid of 26 rows and 35 columns from start-up through clicks, a reset and drawing. The
// tests act through the form's buttons and pointer events, then compare three things that must
// agree: the visible lines, the bold caption and the state's flag. Each test starts from a new
// window, where the grid is hidden, so the first click shows it.
class GridTest : public WindowTest {
protected:
    // How many of the 61 grid lines are shown; -1 when they are not all alike.
    int shownLines() const
    {
        int shown = 0;
        for (const auto* lines : {&f.Line2, &f.Line3})
            for (const LineOverlay* line : *lines)
                shown += line->visible() ? 1 : 0;
        // The total is 26 + 35 = 61. A partial count such as 60 becomes -1, which matches neither
        // value that expectGrid accepts.
        return shown == 0 || shown == 61 ? shown : -1;
    }

    void expectGrid(bool on) const
    {
        EXPECT_EQ(shownLines(), on ? 61 : 0);
        EXPECT_EQ(f.Command4.bold(), on);
        EXPECT_EQ(s.gridOn, on ? 1 : 0);
    }
};

}  // namespace

TEST_F(GridTest, StartUpLaysRowsAndColumnsTwentyFiveApartAllHidden)
{
    ASSERT_EQ(f.Line2.count(), 26);
    ASSERT_EQ(f.Line3.count(), 35);
    for (int k = 0; k < 26; ++k) {
        SCOPED_TRACE(k);
        const LineOverlay& row = f.Line2(k);
        EXPECT_EQ(row.x1(), 0);
        // The last column stands at 25 × 34 = 850, so rows run one step past it, while columns end
        // at 625, on the last row.
        EXPECT_EQ(row.x2(), 875);
        EXPECT_EQ(row.y1(), 25 * k);
        EXPECT_EQ(row.y2(), 25 * k);
        EXPECT_EQ(row.colour(), 0xC0C0C0u);
        EXPECT_EQ(row.width(), 1);
    }
    for (int k = 0; k < 35; ++k) {
        SCOPED_TRACE(k);
        const LineOverlay& column = f.Line3(k);
        EXPECT_EQ(column.x1(), 25 * k);
        EXPECT_EQ(column.x2(), 25 * k);
        EXPECT_EQ(column.y1(), 0);
        EXPECT_EQ(column.y2(), 625);
        EXPECT_EQ(column.colour(), 0xC0C0C0u);
        EXPECT_EQ(column.width(), 1);
    }
    expectGrid(false);
}

TEST_F(GridTest, EachClickOnTheButtonSwitchesAllLinesAndTheBoldCaption)
{
    // The fixture starts with the grid off, so three clicks cover on, off and on again.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        f.Command4.click();
        expectGrid(on);
    }
}

TEST_F(GridTest, AResetHidesTheGridAndTheNextClickShowsItAgain)
{
    f.Command4.click();
    f.Command1.click();
    expectGrid(false);
    f.Command4.click();
    expectGrid(true);
}

TEST_F(GridTest, ClearingTheCanvasAndDrawingLeaveAShownGridInPlace)
{
    f.Command4.click();
    drag(static_cast<float>(s.px), static_cast<float>(s.py), 700, 325);  // clears on every move
    press(100, 100, 2);
    release(100, 100, 2);
    f.Command3.click();
    drag(100, 100, 300, 300);
    expectGrid(true);
    // The last row and column must still stand where start-up put them: 25 × 25 and 25 × 34.
    EXPECT_EQ(f.Line2(25).y1(), 625);
    EXPECT_EQ(f.Line3(34).x1(), 850);
}
