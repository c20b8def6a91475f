// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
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

// At 433 / 700 the window is 627 pixels wide, its factor 0.618343: there a pen of one device
// pixel comes out a rounding short of it.
INSTANTIATE_TEST_SUITE_P(Robust, BelowOne, ::testing::Values(0.5, 433.0 / 700, 0.95), named);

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
