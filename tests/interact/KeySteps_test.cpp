// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "app/StartUp.h"
#include "figure/Description.h"
#include "interact/FigureRules.h"
#include "interact/KeySteps.h"
#include "interact/PointerHandlers.h"
#include "interact/PointerRules.h"
#include "platform/canvas/CanvasWidget.h"
#include "support/Fixture.h"

using namespace figure_rules;

namespace {

// What a key moves: the picked point's angle, or the radius.
double valueOf(const FigureState& s, std::int16_t target)
{
    switch (target) {
    case drag::pointA:
        return s.angA;
    case drag::pointB:
        return s.angB;
    case drag::handle:
        return s.radius;
    default:
        return s.angP;
    }
}

auto fields(const FigureState& s)
{
    return std::tie(s.ox, s.oy, s.radius, s.angP, s.angA, s.angB, s.px, s.py, s.ax, s.ay, s.bx,
                    s.by, s.turnsA, s.turnsB, s.handleX, s.handleY, s.dragTarget, s.memoMode,
                    s.penDown, s.lineMode, s.lineDrawing, s.lineSlot, s.penColor, s.lineColor,
                    s.gridOn, s.traceCount, s.lastX, s.lastY);
}

class KeyStepsTest : public WindowTest {
protected:
    KeyStepsTest() { gamen_Focus(f, CanvasFocus::Taken); }

    bool key(CanvasKey k, bool shift = false) { return gamen_KeyDown(f, k, shift); }

    // The ring's centre, and the place it should ring.
    void expectRingOn(float x, float y)
    {
        EXPECT_TRUE(f.FocusRing.visible());
        EXPECT_FLOAT_EQ(f.FocusRing.left() + f.FocusRing.width() / 2, x);
        EXPECT_FLOAT_EQ(f.FocusRing.top() + f.FocusRing.height() / 2, y);
    }
};

struct KeyCase {
    CanvasKey key;
    bool shift;
    std::int16_t picked;
    double before, after;  // the picked angle in degrees, or the radius in pixels
    const char* central;
    const char* inscribed;
};

// Every key in turn from start-up (P 110, A 220, B 320, radius 250), taking the focus having
// picked P. The readouts are written whether their boxes show them or not.
TEST_F(KeyStepsTest, EveryKeyPicksOrStepsAsItSays)
{
    constexpr std::int16_t P = drag::pointP, A = drag::pointA, B = drag::pointB,
                           R = drag::handle;
    const KeyCase cases[] = {
        {CanvasKey::Right, false, P, 110, 111, "100", "50"},
        {CanvasKey::Up, true, P, 111, 121, "100", "50"},
        {CanvasKey::Left, false, P, 121, 120, "100", "50"},
        {CanvasKey::Down, true, P, 120, 110, "100", "50"},
        {CanvasKey::A, false, A, 220, 220, "100", "50"},
        {CanvasKey::Up, false, A, 220, 221, "99", "49.5"},
        {CanvasKey::Left, true, A, 221, 211, "109", "54.5"},
        {CanvasKey::B, false, B, 320, 320, "109", "54.5"},
        {CanvasKey::Right, false, B, 320, 321, "110", "55"},
        {CanvasKey::Down, true, B, 321, 311, "100", "50"},
        {CanvasKey::R, false, R, 250, 250, "100", "50"},
        {CanvasKey::Right, false, R, 250, 251, "100", "50"},
        {CanvasKey::Up, true, R, 251, 261, "100", "50"},
        {CanvasKey::Left, true, R, 261, 251, "100", "50"},
        {CanvasKey::Down, false, R, 251, 250, "100", "50"},
        {CanvasKey::P, false, P, 110, 110, "100", "50"},
        {CanvasKey::Down, false, P, 110, 109, "100", "50"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key)
                                        << (c.shift ? "+shift" : "") << " on " << c.picked
                                        << " from " << c.before);
        EXPECT_NEAR(valueOf(s, c.picked), c.before, 1e-4);
        EXPECT_TRUE(key(c.key, c.shift));
        EXPECT_EQ(f.keyTarget, c.picked);
        EXPECT_NEAR(valueOf(s, c.picked), c.after, 1e-4);
        EXPECT_GE(valueOf(s, c.picked), c.after);  // a whole degree is never read as the one before
        EXPECT_EQ(f.Label5(CentralAngle).caption(), c.central);
        EXPECT_EQ(f.Label5(InscribedAngle).caption(), c.inscribed);
        EXPECT_EQ(s.dragTarget, drag::nothing);
        if (c.picked != R && c.before != c.after)
            expectFollows(f, c.picked);
    }
}

bool sameImage(const Canvas& a, const Canvas& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// A key step and the drag it stands for, side by side in two windows: a press on the point,
// one movement to its new place, a release. Both counters cross 0 on the way, A clockwise and
// B counterclockwise, with the central angle shown; the handle lays the figure out anew.
TEST_F(KeyStepsTest, AKeyStepIsTheDragItStandsFor)
{
    Window otherWindow(1014, 700, 0xC0FFC0);
    std::unique_ptr<Form1> twin = openForm1(otherWindow);
    FigureState& t = twin->state;
    const auto dragTwin = [&](std::int16_t target, PointerPosition to) {
        const PointerPosition from = grabPlace(t, target);
        gamen_MouseDown(*twin, 1, from.x, from.y);
        ASSERT_EQ(t.dragTarget, target);
        gamen_MouseMove(*twin, 1, to.x, to.y);
        gamen_MouseUp(*twin, 1, to.x, to.y);
    };
    for (Form1* form : {&f, twin.get()}) {
        form->Check8.click();
        form->Check2(CentralAngle).click();
    }
    // A is first dragged by pointer to 3 degrees in both.
    const PointerPosition nearZero = pointerAt(s, 3, s.radius);
    const PointerPosition fromA = grabPlace(s, drag::pointA);
    drag(fromA.x, fromA.y, nearZero.x, nearZero.y, 1);
    dragTwin(drag::pointA, nearZero);
    ASSERT_EQ(fields(s), fields(t));

    struct Step {
        CanvasKey pick;
        std::int16_t target;
        CanvasKey arrow;
        bool shift;
        double by;
    };
    const Step steps[] = {
        {CanvasKey::A, drag::pointA, CanvasKey::Left, true, -10},  // to 353: counter -1
        {CanvasKey::A, drag::pointA, CanvasKey::Down, false, -1},
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},
        {CanvasKey::B, drag::pointB, CanvasKey::Up, true, 10},
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},  // to 0: counter 1
        {CanvasKey::B, drag::pointB, CanvasKey::Up, false, 1},
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},  // on, out of A's grab box
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},
        {CanvasKey::B, drag::pointB, CanvasKey::Right, true, 10},
        {CanvasKey::A, drag::pointA, CanvasKey::Right, true, 10},  // back across 0
        {CanvasKey::P, drag::pointP, CanvasKey::Left, true, -10},
        {CanvasKey::R, drag::handle, CanvasKey::Down, true, -10},
        {CanvasKey::R, drag::handle, CanvasKey::Right, false, 1},
    };
    bool turnedA = false, turnedB = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "target " << step.target << " by " << step.by
                                        << " from " << valueOf(t, step.target));
        const std::optional<PointerPosition> to =
            keyStepPlace(t, step.target, step.by > 0 ? 1 : -1, std::fabs(step.by) == 10);
        ASSERT_TRUE(to);
        dragTwin(step.target, *to);
        key(step.pick);
        key(step.arrow, step.shift);

        EXPECT_EQ(fields(s), fields(t));
        EXPECT_EQ(f.Label5(CentralAngle).caption(), twin->Label5(CentralAngle).caption());
        EXPECT_EQ(f.Label5(InscribedAngle).caption(), twin->Label5(InscribedAngle).caption());
        EXPECT_TRUE(sameImage(f.gamen, twin->gamen));
        turnedA = turnedA || s.turnsA == -1;
        turnedB = turnedB || s.turnsB == 1;
    }
    EXPECT_TRUE(turnedA);
    EXPECT_TRUE(turnedB);
}

// The handle's steps stay strictly within the radius's limits; a step that cannot change the
// radius does nothing at all, one that can lays the figure out as the pointer does.
TEST_F(KeyStepsTest, TheRadiusStaysWithinItsLimits)
{
    struct Case {
        float from;
        CanvasKey key;
        bool shift;
        float to;
    };
    const Case cases[] = {
        {270, CanvasKey::Right, true, 274}, {274, CanvasKey::Up, false, 274},
        {274, CanvasKey::Right, true, 274}, {273.5f, CanvasKey::Right, false, 274},
        {274.5f, CanvasKey::Right, false, 274.5f}, {80, CanvasKey::Left, true, 76},
        {76, CanvasKey::Down, false, 76},   {77, CanvasKey::Down, false, 76},
        {76, CanvasKey::Up, true, 86},
    };
    key(CanvasKey::R);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << static_cast<int>(c.key));
        press(s.handleX, s.handleY);
        move(static_cast<float>(s.ox) + c.from, 0);
        release(0, 0);
        ASSERT_EQ(s.radius, c.from);
        f.Check6.click();
        key(c.key, c.shift);
        EXPECT_EQ(s.radius, c.to);
        EXPECT_EQ(s.handleX, static_cast<float>(s.ox) + c.to);
        EXPECT_EQ(s.handleY, static_cast<float>(s.oy) - c.to);
        // A layout unticks "点Ｐ"; no step, no layout.
        EXPECT_EQ(f.Check6.ticked(), c.to == c.from);
        if (f.Check6.ticked())
            f.Check6.click();
        const ShapeOverlay& handle = f.Shape3;
        expectRingOn(handle.left() + handle.width() / 2, handle.top() + handle.height() / 2);
    }
}

// The keys serve the figure only: in the memo and the straight-line modes they pick nothing,
// move nothing and show no ring, and they are not taken.
TEST_F(KeyStepsTest, KeysDoNothingInTheMemoAndLineModes)
{
    for (Button* mode : {&f.Command3, &f.Command5}) {
        SCOPED_TRACE(mode->caption());
        mode->click();
        ASSERT_FALSE(figureMode(s));
        gamen_Focus(f, CanvasFocus::Taken);
        EXPECT_FALSE(f.FocusRing.visible());
        const FigureState before = s;
        for (CanvasKey k : {CanvasKey::A, CanvasKey::Right, CanvasKey::Up, CanvasKey::R,
                            CanvasKey::Left, CanvasKey::Down}) {
            EXPECT_FALSE(key(k));
            EXPECT_FALSE(key(k, true));
        }
        EXPECT_EQ(fields(s), fields(before));
        EXPECT_EQ(f.keyTarget, drag::pointP);
        mode->click();
        ASSERT_TRUE(figureMode(s));
    }
}

// A button pressed while the canvas keeps the focus, as a screen reader can: the ring and the
// word on the keys go with the figure mode and come back with it, and follow a reset.
TEST_F(KeyStepsTest, TheRingFollowsTheModeAndAReset)
{
    const auto toldKeys = [&] {
        return figureDescription(f).find("矢印キー") != std::string::npos;
    };
    f.Command3.click();
    EXPECT_FALSE(f.FocusRing.visible());
    EXPECT_FALSE(toldKeys());
    f.Command3.click();
    EXPECT_TRUE(f.FocusRing.visible());
    EXPECT_TRUE(toldKeys());
    f.Command5.click();
    EXPECT_FALSE(f.FocusRing.visible());
    CanvasWidget& canvas = f.gamen.widget();  // through the handlers as wired
    for (int line = 0; line < 5; ++line) {
        const float y = 100 + 50 * static_cast<float>(line);
        canvas.pressed(1, 100, y);
        canvas.moved(1, 300, y);
        canvas.released(1, 300, y);
    }
    ASSERT_TRUE(figureMode(s));  // the fifth line ended the straight-line mode
    EXPECT_TRUE(f.FocusRing.visible());

    key(CanvasKey::Right, true);
    f.Command1.click();
    expectRingOn(static_cast<float>(s.px), static_cast<float>(s.py));
}

// As with a drag, a step clears the canvas and the memo on it, unless "nonClear" keeps them.
TEST_F(KeyStepsTest, AStepClearsTheMemoUnlessNonClearKeepsIt)
{
    const auto strokeAndStep = [&] {
        f.Command3.click();
        drag(100, 600, 300, 600);
        f.Command3.click();
        EXPECT_GT(countColour(paletteColour(palette::red), 200, 600, 3), 0);
        key(CanvasKey::Right);
        return countColour(paletteColour(palette::red), 200, 600, 3);
    };
    EXPECT_EQ(strokeAndStep(), 0);
    f.Check3.click();
    EXPECT_GT(strokeAndStep(), 0);
}

// The ring shows the pick while the canvas has the focus: on P when the focus is taken, on
// what a key picked, wherever a pointer moved it; it goes with the focus, and a focus that
// comes back to a reactivated window keeps the pick.
TEST_F(KeyStepsTest, TheRingFollowsThePickAndTheFocus)
{
    expectRingOn(static_cast<float>(s.px), static_cast<float>(s.py));
    key(CanvasKey::B);
    expectRingOn(static_cast<float>(s.bx), static_cast<float>(s.by));
    const PointerPosition to = pointerAt(s, 300, s.radius);
    drag(static_cast<float>(s.bx), static_cast<float>(s.by), to.x, to.y);
    placeFocusRing(f);
    expectRingOn(static_cast<float>(s.bx), static_cast<float>(s.by));

    gamen_Focus(f, CanvasFocus::Lost);
    EXPECT_FALSE(f.FocusRing.visible());
    gamen_Focus(f, CanvasFocus::Returned);
    EXPECT_EQ(f.keyTarget, drag::pointB);
    expectRingOn(static_cast<float>(s.bx), static_cast<float>(s.by));
    gamen_Focus(f, CanvasFocus::Lost);
    gamen_Focus(f, CanvasFocus::Taken);
    EXPECT_EQ(f.keyTarget, drag::pointP);
    expectRingOn(static_cast<float>(s.px), static_cast<float>(s.py));
}

// Where A's grab box covers P, a press on P would grab A; the key moves the pick, P.
TEST_F(KeyStepsTest, ThePickMovesWhereAnotherPointsGrabBoxCoversIt)
{
    const PointerPosition nearP = pointerAt(s, 120, s.radius);
    const PointerPosition fromA = grabPlace(s, drag::pointA);
    drag(fromA.x, fromA.y, nearP.x, nearP.y);
    ASSERT_EQ(hitTest(s, static_cast<float>(s.px), static_cast<float>(s.py)), drag::pointA);
    key(CanvasKey::Up, true);
    EXPECT_NEAR(s.angP, 120, 1e-4);
    EXPECT_NEAR(s.angA, 120, 1e-4);
    expectPFollows(f);
}

// A key during a drag by the pointer would end it: the drag goes on undisturbed.
TEST_F(KeyStepsTest, KeysWaitWhileThePointerDrags)
{
    press(static_cast<float>(s.ax), static_cast<float>(s.ay));
    EXPECT_FALSE(key(CanvasKey::Right));
    EXPECT_EQ(s.dragTarget, drag::pointA);
    EXPECT_EQ(s.angP, 110);
}

// While the canvas has the focus a screen reader also hears what the arrows move.
TEST_F(KeyStepsTest, TheDescriptionTellsThePick)
{
    EXPECT_EQ(figureDescription(f), "半径 250、点Ａ 220°、点Ｂ 320°、矢印キー: 点Ｐ");
    key(CanvasKey::A);
    key(CanvasKey::Left, true);
    EXPECT_EQ(figureDescription(f), "半径 250、点Ａ 210°、点Ｂ 320°、矢印キー: 点Ａ");
    key(CanvasKey::R);
    key(CanvasKey::Up);
    EXPECT_EQ(figureDescription(f), "半径 251、点Ａ 210°、点Ｂ 320°、矢印キー: 半径");
    gamen_Focus(f, CanvasFocus::Lost);
    EXPECT_EQ(figureDescription(f), "半径 251、点Ａ 210°、点Ｂ 320°");
}

}  // namespace
