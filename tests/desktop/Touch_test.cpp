// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>

#include "desktop/ShownWindow.h"
#include "figure/Geometry.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

// A finger on a whiteboard: Qt turns the touches that no widget takes into the left button.
class TouchTest : public ShownWindowTest {
protected:
    QPointingDevice* finger = QTest::createTouchDevice();

    QPoint onCanvas(float x, float y)
    {
        const QPoint inside = f.gamen.widget().contentsRect().topLeft();
        return inside + QPointF(x, y).toPoint();
    }

    // Qt drops touches off every screen, and the offscreen screen is smaller than the window:
    // each gesture starts with the window moved so that the finger lands mid-screen.
    void press(QWidget& widget, QPoint at)
    {
        const QPoint screenMiddle = QGuiApplication::primaryScreen()->geometry().center();
        windowWidget().move(windowWidget().pos() + screenMiddle - widget.mapToGlobal(at));
        QTest::touchEvent(&widget, finger).press(0, at);
    }
    void moveTo(QWidget& widget, QPoint at) { QTest::touchEvent(&widget, finger).move(0, at); }
    void lift(QWidget& widget, QPoint at) { QTest::touchEvent(&widget, finger).release(0, at); }

    void tap(Control& control)
    {
        const QPoint centre = control.widget().rect().center();
        press(control.widget(), centre);
        lift(control.widget(), centre);
    }
};

TEST_F(TouchTest, OneFingerDragsPAlongTheCircleLikeTheLeftButton)
{
    f.Check6.setValue(1);
    QWidget& canvas = f.gamen.widget();
    press(canvas, onCanvas(static_cast<float>(s.px), static_cast<float>(s.py)));
    EXPECT_EQ(s.dragTarget, drag::pointP);

    // Round the top of the circle to 60 degrees, in steps as a finger moves.
    for (int degrees = 105; degrees >= 60; degrees -= 5) {
        const double a = degrees * 3.14159265 / 180;
        moveTo(canvas, onCanvas(static_cast<float>(425 + 250 * std::cos(a)),
                                static_cast<float>(325 - 250 * std::sin(a))));
    }
    EXPECT_NEAR(s.angP, 60, 0.5);
    EXPECT_NEAR(f.Shape4.left(), s.px - 5, 0.5);
    EXPECT_NEAR(f.Shape4.top(), s.py - 5, 0.5);

    lift(canvas, onCanvas(static_cast<float>(s.px), static_cast<float>(s.py)));
    EXPECT_EQ(s.dragTarget, drag::nothing);

    // A finger put down away from every point drags nothing.
    const double released = s.angP;
    press(canvas, onCanvas(425, 200));
    moveTo(canvas, onCanvas(300, 150));
    lift(canvas, onCanvas(300, 150));
    EXPECT_EQ(s.angP, released);
}

TEST_F(TouchTest, OneFingerDrawsAMemoStroke)
{
    tap(f.Command3);
    ASSERT_EQ(s.memoMode, 1);
    QWidget& canvas = f.gamen.widget();
    const int before = countColour(0xFF0000);
    press(canvas, onCanvas(60, 560));
    for (int x = 80; x <= 160; x += 20)
        moveTo(canvas, onCanvas(static_cast<float>(x), 560));
    lift(canvas, onCanvas(160, 560));
    EXPECT_GT(countColour(0xFF0000, 110, 560, 4), 0);
    EXPECT_GT(countColour(0xFF0000), before);
}

TEST_F(TouchTest, ATapClicksTheControlUnderTheFinger)
{
    struct Case {
        const char* name;
        Control& control;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"check box", f.Check6, [&] { return f.Check6.ticked() && f.Shape4.visible(); }},
        {"push button", f.Command5, [&] { return s.lineMode == 1 && f.Command5.bold(); }},
        {"option button", f.Option2(LineBlack), [&] { return f.Option2(LineBlack).selected(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.control);
        EXPECT_TRUE(c.done());
    }
}

}  // namespace
