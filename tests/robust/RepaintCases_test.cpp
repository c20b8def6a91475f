// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <QSize>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "robust/ShownCanvas.h"
#include "support/DisplayBoxes.h"

namespace {

// The window shown at a factor, the user having made it so large.
class AtAFactor : public RepaintOn {
protected:
    void showAt(double factor, const char* screen = "desk")
    {
        showOn(screen);
        window().resize(static_cast<int>(std::lround(1014 * factor)),
                        static_cast<int>(std::lround(700 * factor)));
        QCoreApplication::processEvents();
        presentFrame();
        ASSERT_NEAR(f.window.factor(), factor, 0.002);
    }

    // The screen as it is equals the screen repainted whole.
    void expectAsAFullRepaint(const std::string& when)
    {
        presentFrame();
        const QImage partly = shown();
        const QImage whole = repaintedWhole();
        EXPECT_TRUE(partly == whole) << when << ": " << difference(partly, whole);
    }

    void straightLine(float x1, float y1, float x2, float y2)
    {
        press(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        release(x2, y2);
    }

    void focusOntoTheCanvas()
    {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        f.gamen.widget().setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(f.gamen.widget().hasFocus());
    }
};

class AtEachFactor : public AtAFactor, public ::testing::WithParamInterface<double> {};

std::string named(const ::testing::TestParamInfo<double>& info)
{
    return "at" + std::to_string(static_cast<int>(std::lround(info.param * 100)));
}

}  // namespace

// Red straight lines through P, the second one's box unticked: the focus ring that Tab brings
// round P lies on the lines, and its rim alone is repainted. The lines show there as a full
// repaint shows them.
TEST_P(AtEachFactor, TheFocusRingOnRedStraightLinesLeavesThemAsAFullRepaint)
{
    showAt(GetParam());
    f.Command5.click();
    f.Option2(0).click();
    const auto px = static_cast<float>(s.px), py = static_cast<float>(s.py);
    straightLine(px - 80, py - 3, px + 80, py + 5);
    straightLine(px - 4, py - 90, px + 6, py + 70);
    straightLine(px - 60, py + 60, px + 50, py - 40);
    expectAsAFullRepaint("drawn");
    f.Check1(1).click();
    expectAsAFullRepaint("the second line's box unticked");
    f.Command5.click();  // the ring shows in the figure's own mode
    focusOntoTheCanvas();
    ASSERT_TRUE(f.FocusRing.visible());
    expectAsAFullRepaint("the ring shown");
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_A, Qt::Key_Up,
                              Qt::Key_P, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(&f.gamen.widget(), key, Qt::ShiftModifier);
        expectAsAFullRepaint("the ring moved by " + QKeySequence(key).toString().toStdString());
    }
    f.Command4.widget().setFocus(Qt::TabFocusReason);
    expectAsAFullRepaint("the ring gone");
}

// A red straight line taken away by a click on its box, after a click on another box: it goes
// whole, as a full repaint shows.
TEST_P(AtEachFactor, AStraightLineGoesWholeWithItsBox)
{
    showAt(GetParam());
    f.Command5.click();
    f.Option2(0).click();
    straightLine(120, 80, 700, 560);
    straightLine(700, 80, 120, 560);
    expectAsAFullRepaint("drawn");
    f.Check1(1).click();
    expectAsAFullRepaint("the second line's box clicked");
    f.Check1(0).click();
    expectAsAFullRepaint("the first line's box clicked");
}

INSTANTIATE_TEST_SUITE_P(Robust, AtEachFactor, ::testing::Values(1.0, 1.3, 0.61), named);

// At a factor that is not whole the frame's inside, where the layout rounds its edges, ends a
// pixel short of the canvas at that factor or a pixel or two beyond it. The grid and the lines
// meet the frame there as a full repaint shows them, the focus coming and going over the frame.
class AlongTheFrame : public AtAFactor, public ::testing::WithParamInterface<QSize> {};

TEST_P(AlongTheFrame, TheGridAndTheLinesMeetTheFrameAsAFullRepaint)
{
    showOn("desk");
    window().resize(GetParam());
    QCoreApplication::processEvents();
    expectAsAFullRepaint("shown at " + std::to_string(f.window.factor()));
    f.Command4.click();
    expectAsAFullRepaint("the grid shown");
    f.Command5.click();
    straightLine(100, 600, 1000, 640);
    straightLine(850, 100, 890, 700);
    expectAsAFullRepaint("the grid and lines drawn");
    for (int round = 0; round < 2; ++round) {
        focusOntoTheCanvas();
        expectAsAFullRepaint("the focus onto the canvas");
        f.Command4.widget().setFocus(Qt::TabFocusReason);
        expectAsAFullRepaint("the focus away");
    }
    f.Command4.click();
    expectAsAFullRepaint("the grid hidden");
}

// Full screen on the desk, at 1.3, at 1.75, and at 0.83, where the inside is the narrower.
INSTANTIATE_TEST_SUITE_P(Robust, AlongTheFrame,
                         ::testing::Values(QSize(1920, 1080), QSize(1318, 910), QSize(1775, 1225),
                                           QSize(846, 584)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x"
                                 + std::to_string(info.param.height());
                         });

// Below one a grid line is thinner than a device pixel: repainted where P's lines passed, or
// laid from its held pixels, it keeps the one shade a full repaint gives it.
class BelowOne : public AtEachFactor {};

TEST_P(BelowOne, ADragOfPLeavesTheGridInOneShade)
{
    showAt(GetParam(), "laptop");
    f.Command4.click();
    tickEveryDisplayBox(f);
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {300, 100}, {180, 250}, {300, 100}, {420, 520}, {180, 250}}) {
        move(x, y);
        expectAsAFullRepaint("P moved to " + std::to_string(x) + "," + std::to_string(y));
    }
    release(180, 250);
}

// A pen just one device pixel wide is painted opaque: the white outlines that the angle marks
// draw over their fills, drawn again and again during a drag of P, leave what drawing the
// marks anew on a blank image gives.
TEST_P(BelowOne, TheAngleMarksDrawnAgainAreWhatTheirMarksDrawnAnewGive)
{
    showAt(GetParam());
    tickEveryDisplayBox(f);
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {300, 100}, {180, 250}, {300, 100}, {180, 250}, {420, 520}}) {
        move(x, y);
        const QImage afresh = drawnAfresh();
        EXPECT_TRUE(f.gamen.widget().image() == afresh)
            << "P moved to " << x << "," << y << ": "
            << difference(f.gamen.widget().image(), afresh);
    }
    release(420, 520);
}

// At 433 / 700 the window is 627 pixels wide, its factor 0.618343: there a pen of one device
// pixel comes out a rounding short of it.
INSTANTIATE_TEST_SUITE_P(Robust, BelowOne, ::testing::Values(0.5, 433.0 / 700, 0.95), named);
