// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "figure/Geometry.h"
#include "support/Fixture.h"

namespace {

// Checks that clicking Command1 brings the figure back to its first state, whatever was ticked,
// dragged or switched on before. The helpers change the window through clicks and drags, and
// describe and image take snapshots of its properties and canvas pixels. The first two tests
// compare a reset with fixed values; the last compares two resets in a row with each other.
class Reset : public WindowTest {
protected:
    // What the user can tick, ticked the user's way.
    void tickEveryDisplayBox()
    {
        // The order matters, because a disabled box ignores a click: Check6 enables Check7, which
        // enables the inscribed-angle box, and Check8 comes before the central-angle box that
        // depends on it.
        for (CheckBox* box :
             {&f.Check6, &f.Check7, &f.Check8, &f.Check2(CentralAngle), &f.Check2(InscribedAngle)})
            box->click();
    }

    // P to 60 degrees, A clockwise to 200, B counterclockwise past 0, the radius down to 175.
    void dragEverything()
    {
        // Each drag starts from the point's current position, read just before it. With O at 425,
        // 325, the target 550, 108 lies 125 right and 217 up, which is about 60 degrees.
        drag(float(s.px), float(s.py), 550, 108);
        drag(float(s.ax), float(s.ay), 190, 410);
        drag(float(s.bx), float(s.by), 700, 250, 20);
        // The handle is the top right corner of the square around the circle, so 600 - 425 and 325
        // - 150 both give the radius 175.
        drag(s.handleX, s.handleY, 600, 150);
    }

    // Every property of the window that a handler can change, one per line.
    std::vector<std::string> describe() const
    {
        std::vector<std::string> lines;
        // Puts the name and its values on one line, so a failed comparison names the property. The
        // stream prints six significant digits, and smaller differences do not show.
        const auto add = [&](const std::string& name, const auto&... values) {
            std::ostringstream line;
            line << name;
            ((line << ' ' << values), ...);
            lines.push_back(line.str());
        };
        add("O", s.ox, s.oy, s.radius);
        add("angles", s.angP, s.angA, s.angB, s.turnsA, s.turnsB);
        add("positions", s.px, s.py, s.ax, s.ay, s.bx, s.by);
        add("handle", s.handleX, s.handleY);
        add("tools", s.dragTarget, s.memoMode, s.penDown, s.lineMode, s.lineDrawing, s.lineSlot,
            s.penColor, s.lineColor, s.gridOn, s.traceCount, f.penWidth);
        for (const Button* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5,
                                &f.Command6, &f.Command7(LeaveTraces), &f.Command7(EraseTraces)})
            add("button " + b->caption(), b->bold(), b->enabled(), b->visible());
        std::vector<const CheckBox*> boxes{&f.Check3, &f.Check4, &f.Check5, &f.Check6, &f.Check7,
                                           &f.Check8, &f.Check2(CentralAngle),
                                           &f.Check2(InscribedAngle)};
        boxes.insert(boxes.end(), f.Check1.begin(), f.Check1.end());
        for (const CheckBox* b : boxes)
            add("box " + b->caption(), b->value(), b->enabled(), b->visible());
        for (const auto* options : {&f.Option1, &f.Option2})
            for (const OptionButton* o : *options)
                add("option " + o->caption(), o->selected(), o->enabled());
        for (const Label* l : {&f.Label5(CentralAngle), &f.Label5(InscribedAngle),
                               &f.Label6(CentralAngle), &f.Label6(InscribedAngle)})
            add("label", l->caption(), l->visible());
        // A new overlay set has to be added to these lists by hand, or the comparison of two
        // resets will not notice it.
        for (const auto* lines_ : {&f.Line1, &f.Line2, &f.Line3, &f.Line4, &f.Line5})
            for (const LineOverlay* l : *lines_)
                add("line", l->x1(), l->y1(), l->x2(), l->y2(), l->colour(), l->visible());
        for (const ShapeOverlay* shape : {&f.Shape1, &f.Shape2, &f.Shape3, &f.Shape4, &f.Shape5,
                                          &f.Shape6(MarkerA), &f.Shape6(MarkerB)})
            add("shape", shape->left(), shape->top(), shape->width(), shape->height(),
                shape->visible());
        std::vector<const LabelOverlay*> letters(f.Label2.begin(), f.Label2.end());
        letters.insert(letters.end(), f.Label3.begin(), f.Label3.end());
        letters.push_back(&f.Label7);
        for (const LabelOverlay* l : letters)
            add("letter " + l->caption(), l->left(), l->top(), l->visible());
        return lines;
    }

    std::vector<Rgb> image() const
    {
        // Pixels go in row by row, so two images compare equal when each position matches.
        std::vector<Rgb> pixels;
        for (int y = 0; y < f.gamen.height(); ++y)
            for (int x = 0; x < f.gamen.width(); ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }
};

TEST_F(Reset, UnticksWhatTheUserTickedAndHidesWhatItShowed)
{
    tickEveryDisplayBox();
    // Asserted before the reset, as the checks after it would prove nothing if the clicks had not
    // worked.
    for (const CheckBox* box :
         {&f.Check6, &f.Check7, &f.Check8, &f.Check2(CentralAngle), &f.Check2(InscribedAngle)})
        ASSERT_TRUE(box->ticked()) << box->caption();
    ASSERT_TRUE(f.Label5(CentralAngle).visible());

    f.Command1.click();

    for (const CheckBox* box :
         {&f.Check6, &f.Check7, &f.Check8, &f.Check2(CentralAngle), &f.Check2(InscribedAngle)})
        EXPECT_FALSE(box->ticked()) << box->caption();
    EXPECT_FALSE(f.Check7.enabled());
    EXPECT_FALSE(f.Check2(CentralAngle).enabled());
    EXPECT_FALSE(f.Check2(InscribedAngle).enabled());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(f.Label5(i).visible());
        EXPECT_FALSE(f.Label6(i).visible());
    }
    // The markers of O, A and B belong to the starting picture and stay in view, unlike P and its
    // lines.
    EXPECT_TRUE(f.Shape5.visible());
    EXPECT_TRUE(f.Shape6(MarkerA).visible());
    EXPECT_TRUE(f.Shape6(MarkerB).visible());
    EXPECT_FALSE(f.Shape4.visible());
    EXPECT_FALSE(f.Label2(LetterP).visible());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(f.Line1(i).visible()) << i;
    // The markers are visible while each pixel must be white, so this counts the drawn image
    // without the overlays.
    EXPECT_EQ(countColour(0xFFFFFF), f.gamen.width() * f.gamen.height());
}

TEST_F(Reset, RestoresTheFigureAfterDragsAndAResize)
{
    dragEverything();
    // These make sure that the drags really moved the figure; turnsB is 1 because B crossed 0
    // degrees on its way from 320.
    ASSERT_NE(s.angP, 110);
    ASSERT_NE(s.angA, 220);
    ASSERT_EQ(s.turnsB, 1);
    ASSERT_EQ(s.radius, 175);

    f.Command1.click();

    EXPECT_EQ(s.ox, 425);
    EXPECT_EQ(s.oy, 325);
    EXPECT_EQ(s.radius, 250);
    EXPECT_EQ(s.angP, 110);
    EXPECT_EQ(s.angA, 220);
    EXPECT_EQ(s.angB, 320);
    EXPECT_EQ(s.turnsA, 0);
    EXPECT_EQ(s.turnsB, 0);
    // The handle returns to 425 + 250 and 325 - 250.
    EXPECT_EQ(s.handleX, 675);
    EXPECT_EQ(s.handleY, 75);
    // The expected points fit pi taken as 3.14: 110 degrees is then 1.91889 radians, and 425 + 250
    // times its cosine is 339.72. A more exact pi gives 339.49, far outside the tolerance.
    EXPECT_NEAR(s.px, 339.72, 0.005);
    EXPECT_NEAR(s.py, 89.99, 0.005);
    EXPECT_NEAR(s.bx, 616.06, 0.005);
    EXPECT_NEAR(s.by, 486.24, 0.005);
    // The arc from A to B is 320 - 220 = 100 degrees, and the inscribed angle is half of it.
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "100");
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), "50");
    EXPECT_EQ(f.Shape2.left(), 175);
    EXPECT_EQ(f.Shape2.width(), 500);
    EXPECT_EQ(f.Shape3.left(), 675);
    EXPECT_EQ(f.Shape3.top(), 75);
}

// A reset that toggled something instead of setting it would give a different window the second
// time.
TEST_F(Reset, TwiceGivesTheSameWindowAsOnce)
{
    tickEveryDisplayBox();
    f.Check5.click();
    f.Check4.click();
    dragEverything();
    f.Command7(LeaveTraces).click();
    f.Command4.click();
    f.Command3.click();
    // A trace, the grid and the memo mode must be on, so that the first reset has tools to turn
    // off.
    ASSERT_EQ(s.traceCount, 1);
    ASSERT_EQ(s.gridOn, 1);
    ASSERT_EQ(s.memoMode, 1);

    f.Command1.click();
    const std::vector<std::string> once = describe();
    const std::vector<Rgb> onceImage = image();
    f.Command1.click();
    const std::vector<std::string> twice = describe();

    // Equal sizes are required first, since the loop indexes both lists up to the length of one.
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(once[i], twice[i]);
    // Compared as a plain condition, so a failure does not print pixel values.
    EXPECT_TRUE(onceImage == image());
}

}  // namespace
