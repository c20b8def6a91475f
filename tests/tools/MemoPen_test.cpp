// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/canvas/CanvasWidget.h"
#include "support/Fixture.h"

namespace {

// Drives the memo mode through the window's own buttons and pointer events, then checks the pixels
// left on the canvas, the pen state and the eraser cursor. Strokes are measured where they cross a
// painted green band, so that a white eraser stroke shows as clearly as a coloured one. Clicking
// Command3 toggles the mode, and the pen choices in Option1 are enabled only while it is on, so a
// test enters the mode before it chooses a pen. A press of button 2 wipes the drawn strokes
// between measurements.
constexpr Rgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class MemoPenTest : public WindowTest {
protected:
    // Requires the mode to be off, since the same click would otherwise turn it off.
    void memoOn()
    {
        ASSERT_EQ(s.memoMode, 0);
        f.Command3.click();
        ASSERT_EQ(s.memoMode, 1);
    }

    // A band of bold green, 200 wide and about 66 high, for strokes to cross.
    void paintGreenBand()
    {
        // Sixteen strokes 4 apart, each 6 wide, overlap into a band without gaps. The bold green
        // pen stays chosen afterwards, so a caller picks its own pen after this, not before.
        f.Option1(WideGreen).click();
        for (int y = 270; y <= 330; y += 4)
            drag(100, static_cast<float>(y), 300, static_cast<float>(y), 4);
    }

    // The longest run of `colour` along row y inside the band.
    int runAlongRow(Rgb colour, int y) const
    {
        // The scan covers 181 pixels, 110 to 290, and stays 10 clear of the band's ends. An
        // untouched band therefore gives 181 for green, and a vertical stroke across it gives that
        // stroke's width.
        int longest = 0, run = 0;
        for (int x = 110; x <= 290; ++x) {
            run = pixel(x, y) == colour ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    // The canvas as the screen shows it: the image with the visible overlays above it.
    QImage shown()
    {
        // A new QImage holds undefined pixels, so what is read from it has to come from
        // paintContents.
        QImage picture(f.gamen.width(), f.gamen.height(), QImage::Format_RGB32);
        QPainter painter(&picture);
        f.gamen.widget().paintContents(painter, picture.rect());
        return picture;
    }
};

// One pen: its index in Option1, the value expected in penColor, the pixel colour it leaves and
// its width in pixels.
struct StrokeCase {
    int choice;
    int palette;
    Rgb colour;
    int width;
};

// Where every overlay of the figure stands, except the eraser cursor that follows the pointer.
std::vector<float> figureOverlays(const Form1& f)
{
    // Positions and visibility go into one flat list in a fixed order, so a single comparison
    // notices an overlay that moved, appeared or vanished.
    std::vector<float> numbers;
    for (const LineOverlay* l : f.Line1)
        numbers.insert(numbers.end(),
                       {l->x1(), l->y1(), l->x2(), l->y2(), l->visible() ? 1.f : 0.f});
    for (const LabelOverlay* l : f.Label2)
        numbers.insert(numbers.end(), {l->left(), l->top(), l->visible() ? 1.f : 0.f});
    for (const ShapeOverlay* d :
         {&f.Shape2, &f.Shape3, &f.Shape4, &f.Shape5, &f.Shape6(MarkerA), &f.Shape6(MarkerB)})
        numbers.insert(numbers.end(), {d->left(), d->top(), d->visible() ? 1.f : 0.f});
    return numbers;
}

}  // namespace

TEST_F(MemoPenTest, EachChoiceStrokesInItsColourAndWidth)
{
    // No case strokes in green, which could not be told from the band.
    const StrokeCase cases[] = {
        {0, 12, kRed, 3}, {2, 9, kBlue, 3}, {3, 15, kWhite, 15},
        {4, 12, kRed, 6}, {6, 9, kBlue, 6}, {7, 15, kWhite, 20},
    };
    memoOn();
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.choice);
        paintGreenBand();
        ASSERT_EQ(runAlongRow(kGreen, 300), 181);
        f.Option1(c.choice).click();
        // Starts above the band and ends below it, so row 300 cuts the stroke at full width, away
        // from its ends.
        drag(200, 240, 200, 360);
        EXPECT_EQ(runAlongRow(c.colour, 300), c.width);
        EXPECT_EQ(s.penColor, c.palette);
        press(0, 0, 2);
        release(0, 0, 2);
    }
}

TEST_F(MemoPenTest, APressAndReleaseWithoutMovementDrawsNothing)
{
    memoOn();
    f.Option1(WideRed).click();
    // Counting white rather than red catches a dot of whatever colour.
    const int whiteBefore = countColour(kWhite);
    press(200, 200);
    EXPECT_EQ(s.penDown, 1);
    release(200, 200);
    EXPECT_EQ(s.penDown, 0);
    EXPECT_EQ(countColour(kWhite), whiteBefore);
}

TEST_F(MemoPenTest, PlainMovementDrawsNothingAndTheStrokeStartsAtThePress)
{
    memoOn();
    move(100, 100);
    move(150, 120);
    EXPECT_EQ(countColour(kRed), 0);
    press(200, 200);
    move(260, 200);
    release(260, 200);
    EXPECT_EQ(pixel(201, 200), kRed);
    EXPECT_EQ(pixel(259, 200), kRed);
    // The box spans 95 to 155 by 80 to 140 and so holds both hover points; a line joining the last
    // of them to the press would leave red in it.
    EXPECT_EQ(countColour(kRed, 125, 110, 30), 0);
}

TEST_F(MemoPenTest, TheEraserRubsOutAPaintedWedgeButMovesNoOverlay)
{
    f.Check8.click();
    ASSERT_TRUE(f.Check8.ticked());
    // The central angle's wedge lies below O, around the bisector of A and B.
    const Rgb wedge = pixel(425, 345);
    ASSERT_NE(wedge, kWhite);
    // Taken before the mode is entered, so a shift caused by entering it would show as well.
    const std::vector<float> before = figureOverlays(f);

    memoOn();
    f.Option1(WideEraser).click();
    drag(425, 330, 425, 356);
    EXPECT_EQ(countColour(wedge, 425, 345, 8), 0);
    // The stroke reaches about 10 to either side of x = 425; this box covers 439 to 443, and all 5
    // × 5 of its pixels must remain.
    EXPECT_EQ(countColour(wedge, 441, 346, 2), 25) << "the wedge beside the stroke stays";
    EXPECT_EQ(figureOverlays(f), before);
}

TEST_F(MemoPenTest, SwitchingToTheLineModeHidesTheEraserCursorAndKeepsTheMemo)
{
    memoOn();
    drag(100, 100, 200, 150);
    const int red = countColour(kRed);
    // Without any red to begin with, the equal count at the end would prove nothing.
    ASSERT_GT(red, 0);
    f.Option1(NarrowEraser).click();
    ASSERT_TRUE(f.Shape1.visible());

    // Clicked with the memo mode still on: this one click must both leave that mode and enter the
    // other.
    f.Command5.click();
    EXPECT_EQ(s.lineMode, 1);
    EXPECT_EQ(s.memoMode, 0);
    EXPECT_FALSE(f.Shape1.visible());
    EXPECT_FALSE(f.Command3.bold());
    EXPECT_EQ(countColour(kRed), red);
}

TEST_F(MemoPenTest, SwitchingTheModeOffKeepsTheMemoAndHidesTheCursor)
{
    memoOn();
    drag(100, 100, 200, 150);
    const int red = countColour(kRed);
    f.Option1(WideEraser).click();
    f.Command3.click();
    EXPECT_EQ(s.memoMode, 0);
    EXPECT_FALSE(f.Command3.bold());
    EXPECT_FALSE(f.Shape1.visible());
    for (const OptionButton* choice : f.Option1)
        EXPECT_FALSE(choice->enabled());
    EXPECT_EQ(countColour(kRed), red);
}

TEST_F(MemoPenTest, TheMemoModeAlwaysStartsThinRed)
{
    for (PenOption chosen : {NarrowGreen, NarrowEraser, WideBlue, WideEraser}) {
        SCOPED_TRACE(chosen);
        memoOn();
        f.Option1(chosen).click();
        f.Command3.click();
        memoOn();
        EXPECT_TRUE(f.Option1(NarrowRed).selected());
        EXPECT_EQ(s.penColor, 12);
        EXPECT_FALSE(f.Shape1.visible());
        EXPECT_TRUE(f.Command3.bold());
        for (const OptionButton* colour : f.Option2)
            EXPECT_FALSE(colour->enabled());
        drag(200, 240, 200, 360);
        EXPECT_EQ(runAlongRow(kRed, 300), 3);
        // Leaves the mode off, as memoOn requires at the start of the next pass.
        f.Command3.click();
        press(0, 0, 2);
        release(0, 0, 2);
    }
}

TEST_F(MemoPenTest, ABoldStrokeAfterARightButtonEraseIsStillBold)
{
    memoOn();
    f.Option1(WideRed).click();
    // Lies along row 300, the row measured below: if the erase left it there, the run would be far
    // longer than 6.
    drag(100, 300, 300, 300);
    press(500, 500, 2);
    release(500, 500, 2);
    EXPECT_EQ(countColour(kRed), 0);
    EXPECT_EQ(f.gamen.drawWidth(), 1) << "the painter drew with its own width meanwhile";

    // The pen is not chosen again, so its width of 6 must be restored for the stroke although the
    // canvas's draw width is now 1.
    drag(200, 240, 200, 360);
    EXPECT_EQ(runAlongRow(kRed, 300), 6);
}

TEST_F(MemoPenTest, TheEraserCursorIsCentredOnThePointerInEveryMode)
{
    struct Mode {
        const char* name;
        int choice;  // in the memo mode; -1 for the figure mode, -2 for the line mode
        float width;
        bool shown;
    };
    // The order matters, because the width carries over from row to row: the thin pen still has
    // the starting 57, and the line mode keeps the bold eraser's 20.
    const Mode modes[] = {{"figure", -1, 57, false}, {"thin pen", 0, 57, false},
                          {"thin eraser", 3, 15, true}, {"bold eraser", 7, 20, true},
                          {"line", -2, 20, false}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        if (m.choice == -2) {
            f.Command5.click();
        } else if (m.choice >= 0) {
            if (s.memoMode == 0)
                f.Command3.click();
            f.Option1(m.choice).click();
        }
        // The half pixel shows that the position is not rounded: at 433.5 a cursor 20 wide must
        // have its left edge at 423.5.
        for (float x : {60.f, 433.5f}) {
            const float y = x + 100;
            move(x, y);
            EXPECT_EQ(f.Shape1.width(), m.width);
            EXPECT_EQ(f.Shape1.height(), 41);
            EXPECT_EQ(f.Shape1.left() + f.Shape1.width() / 2, x);
            EXPECT_EQ(f.Shape1.top() + f.Shape1.height() / 2, y);
            EXPECT_EQ(f.Shape1.visible(), m.shown);
        }
    }
}

TEST_F(MemoPenTest, TheEraserCursorCircleIsAsWideAsItsStroke)
{
    memoOn();
    for (const auto& [choice, width] : {std::pair{3, 15}, std::pair{7, 20}}) {
        SCOPED_TRACE(choice);
        f.Option1(choice).click();
        move(100, 560);
        const QImage picture = shown();
        // The extremes start inverted, so a picture without a black pixel gives a width of -1000
        // and fails.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int y = 530; y <= 590; ++y)
            for (int x = 70; x <= 130; ++x)
                if ((picture.pixel(x, y) & 0xFFFFFFu) == 0x000000) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(right - left + 1, width);
        // The overlay's box is 41 high, yet the circle drawn in it must be only as tall as it is
        // wide.
        EXPECT_EQ(bottom - top + 1, width);
        // An even width has no middle pixel: 20 pixels from 90 to 109 centre on 99.5, hence the
        // tolerance.
        EXPECT_NEAR((left + right) / 2.0, 100, 1);
        EXPECT_NEAR((top + bottom) / 2.0, 560, 1);
    }
}
