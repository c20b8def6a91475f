// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QMouseEvent>
#include <vector>

#include "interact/FigureRules.h"
#include "interact/PointerHandlers.h"
#include "interact/PointerRules.h"
#include "platform/canvas/CanvasWidget.h"
#include "support/Fixture.h"

using namespace figure_rules;

namespace {

// Drives presses, movements and releases into a form's canvas and checks what the figure does:
// which point is grabbed, how it follows, when the drag ends and what a right press repaints. The
// first tests go through the fixture's helpers or call the press handler directly; the later ones
// give Qt mouse events to the canvas widget and log every movement the handler receives. Both
// kinds read the outcome from the form's shared state, so each drag needs a press that sets its
// target before a movement counts.
class PointerHandlersTest : public WindowTest {};

struct Reach {
    float dx, dy;
    std::int16_t grabbed;
};

}  // namespace

TEST_F(PointerHandlersTest, AHiddenPIsGrabbedAndDraggedWhileItsMarkerStaysHiddenAndInPlace)
{
    ASSERT_FALSE(f.Check6.ticked());
    ASSERT_FALSE(f.Shape4.visible());
    // The reach is a box, not a circle: (50, 50) lies about 70.7 pixels from P and still grabs it,
    // while 51 along one axis misses.
    const Reach reaches[] = {{50, 50, drag::pointP}, {-50, 50, drag::pointP},
                             {51, 0, drag::nothing}, {0, -51, drag::nothing}};
    for (const Reach& r : reaches) {
        SCOPED_TRACE(::testing::Message() << r.dx << ", " << r.dy);
        // Whole pixels from a P on whole pixels keep the bound exact.
        s.px = 340;
        s.py = 90;
        gamen_MouseDown(f, 1, 340 + r.dx, 90 + r.dy);
        EXPECT_EQ(s.dragTarget, r.grabbed);
        release(0, 0);
    }

    // expectPFollows skips P's marker while Check6 is unticked, so its place is kept here and
    // compared after the drag.
    const float markerLeft = f.Shape4.left(), markerTop = f.Shape4.top();
    press(static_cast<float>(s.px), static_cast<float>(s.py));
    move(175, 325);
    EXPECT_EQ(s.angP, 180);
    expectPFollows(f);
    EXPECT_FALSE(f.Shape4.visible());
    EXPECT_FALSE(f.Label2(LetterP).visible());
    EXPECT_EQ(f.Shape4.left(), markerLeft);
    EXPECT_EQ(f.Shape4.top(), markerTop);
}

TEST_F(PointerHandlersTest, APressRecordsThePointerForEveryButtonAndOnlyTheLeftOneGrabs)
{
    for (int button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        // The place shifts with the button (231.25, 232.25, 234.25), so a position left over from
        // the previous press cannot pass. The fractions are exact in a float, which allows exact
        // comparison.
        const float x = 230.25f + static_cast<float>(button), y = 480.5f;
        press(x, y, button);
        EXPECT_EQ(s.dragTarget, button == 1 ? drag::pointA : drag::nothing);
        EXPECT_EQ(s.lastX, x);
        EXPECT_EQ(s.lastY, y);
        release(x, y, button);
    }
}

TEST_F(PointerHandlersTest, AReleaseOfAnyButtonEndsTheDragAndARightPressDoesNot)
{
    for (int button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        press(static_cast<float>(s.bx), static_cast<float>(s.by));
        // These presses land far from B, so a handler that picked its target anew for them would
        // lose the drag.
        press(0, 0, 2);
        press(0, 0, 4);
        EXPECT_EQ(s.dragTarget, drag::pointB);
        release(0, 0, button);
        EXPECT_EQ(s.dragTarget, drag::nothing);
        const double before = s.angB;
        // Straight below O reads as 270 degrees and B starts at 320, so a drag still alive would
        // change the angle.
        move(425, 600);
        EXPECT_EQ(s.angB, before) << "a movement after the release still dragged B";
    }
}

namespace {

// switchOn returns the button that toggles the mode, or null for the figure mode, which is already
// on. A second click on the same button leaves the mode again.
struct Mode {
    const char* name;
    Button* (*switchOn)(Form1&);
};

Button* figureMode(Form1&) { return nullptr; }
Button* memoMode(Form1& f) { return &f.Command3; }
Button* lineMode(Form1& f) { return &f.Command5; }

}  // namespace

TEST_F(PointerHandlersTest, TheRightButtonClearsTheImageAndRepaintsTheMarksInEveryMode)
{
    f.Check8.click();  // the wedge at O, blue below O
    const Mode modes[] = {{"figure", figureMode}, {"memo", memoMode}, {"lines", lineMode}};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        if (Button* on = mode.switchOn(f))
            on->click();
        f.gamen.setDrawWidth(3);
        f.gamen.line(100, 550, 300, 550, palette::red);
        // Without red here first, the white expected after the press would prove nothing.
        ASSERT_EQ(pixel(200, 550), 0xFF0000u);

        press(700, 600, 2);

        EXPECT_EQ(pixel(200, 550), 0xFFFFFFu);
        EXPECT_EQ(countColour(0xFF0000), 0);
        EXPECT_EQ(pixel(425, 335), 0x0000FFu) << "the wedge at O was not repainted";
        EXPECT_EQ(s.dragTarget, drag::nothing);
        if (Button* on = mode.switchOn(f))
            on->click();
    }
}

namespace {

// Real mouse events on the canvas widget, in canvas pixels.
class PointerEventsTest : public WindowTest {
protected:
    PointerEventsTest()
    {
        // The handler runs before the entry is stored, so angP holds the result of this very
        // movement.
        f.gamen.onPointerMove([this](int buttons, float x, float y) {
            gamen_MouseMove(f, buttons, x, y);
            seen.push_back({x, y, s.angP});
        });
    }

    // Shifts canvas pixels by the widget's border. The caller owns the returned event and must
    // either send() it or post it.
    QMouseEvent* event(QEvent::Type type, double x, double y, Qt::MouseButton button,
                       Qt::MouseButtons held)
    {
        const QPointF at(x + CanvasWidget::border, y + CanvasWidget::border);
        return new QMouseEvent(type, at, widget().mapToGlobal(at), button, held, Qt::NoModifier);
    }

    void send(QMouseEvent* e)
    {
        // sendEvent delivers at once and does not take ownership, hence the delete.
        QCoreApplication::sendEvent(&widget(), e);
        delete e;
    }

    CanvasWidget& widget() { return f.gamen.widget(); }

    // A path across the top of the circle, fractional pixels and all different.
    static std::vector<QPointF> path(int count)
    {
        // For 200 points x climbs from 150.25 to 647.75 while y cycles between 60.75 and 63.75.
        // All are multiples of a quarter, so converting them to float loses nothing.
        std::vector<QPointF> points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(150.25 + 2.5 * i, 60.75 + 0.5 * (i % 7));
        return points;
    }

    void grabP()
    {
        send(event(QEvent::MouseButtonPress, s.px, s.py, Qt::LeftButton, Qt::LeftButton));
        // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(s.dragTarget, drag::pointP);
    }

    // Every movement reached the handler, in order, and moved P to its own angle.
    void expectEveryMovementHandled(const std::vector<QPointF>& sent)
    {
        // Guards the indexing below, and fails if movements were merged or dropped.
        ASSERT_EQ(seen.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen[i].x, static_cast<float>(sent[i].x()));
            EXPECT_EQ(seen[i].y, static_cast<float>(sent[i].y()));
            EXPECT_EQ(seen[i].angP, pointerAngle(s, seen[i].x, seen[i].y));
        }
    }

    struct Seen {
        float x, y;
        double angP;  // after the movement
    };
    std::vector<Seen> seen;
};

}  // namespace

TEST_F(PointerEventsTest, EverySentMovementIsHandledInFull)
{
    ASSERT_NO_FATAL_FAILURE(grabP());
    const std::vector<QPointF> sent = path(200);
    for (const QPointF& p : sent)
        send(event(QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, Qt::LeftButton));
    expectEveryMovementHandled(sent);
}

TEST_F(PointerEventsTest, EveryPostedMovementArrivesInOrder)
{
    ASSERT_NO_FATAL_FAILURE(grabP());
    const std::vector<QPointF> sent = path(200);
    for (const QPointF& p : sent) {
        // The queue takes ownership of a posted event and deletes it after delivery, so these must
        // not go through send().
        QCoreApplication::postEvent(&widget(),
                                    event(QEvent::MouseMove, p.x(), p.y(), Qt::NoButton,
                                          Qt::LeftButton));
    }
    ASSERT_TRUE(seen.empty()) << "posted events ran before the event loop";
    QCoreApplication::processEvents();
    expectEveryMovementHandled(sent);
}

TEST_F(PointerEventsTest, ThePressMovesAndReleaseOfARealDragReachTheHandlers)
{
    ASSERT_NO_FATAL_FAILURE(grabP());
    send(event(QEvent::MouseMove, 175, 325, Qt::NoButton, Qt::LeftButton));
    EXPECT_EQ(s.angP, 180);
    send(event(QEvent::MouseButtonRelease, 175, 325, Qt::LeftButton, Qt::NoButton));
    EXPECT_EQ(s.dragTarget, drag::nothing);
    send(event(QEvent::MouseMove, 425, 600, Qt::NoButton, Qt::NoButton));
    EXPECT_EQ(s.angP, 180);
    // The movement after the release is logged too, so the unchanged 180 comes from the ended drag
    // and not from a movement that never arrived.
    EXPECT_EQ(seen.size(), 2u);
}
