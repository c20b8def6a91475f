// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "desktop/ShownWindow.h"
#include "figure/Geometry.h"
#include "figure/Lesson.h"
#include "support/DisplayBoxes.h"
#include "support/LessonPicture.h"

namespace {

// The window shown, driven as the user drives it: the canvas's events reach the handlers as
// the window wires them.
class UndoTest : public ShownWindowTest {
public:
    Form1& form() { return f; }
    void userPress(float x, float y, int button = 1) { canvas().pressed(button, x, y); }
    void userMove(float x, float y) { canvas().moved(1, x, y); }
    void userRelease(float x, float y, int button = 1) { canvas().released(button, x, y); }
    void userDrag(float fromX, float fromY, float toX, float toY)
    {
        userPress(fromX, fromY);
        constexpr int kMovements = 8;
        for (int i = 1; i <= kMovements; ++i) {
            const float t = static_cast<float>(i) / kMovements;
            userMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        }
        userRelease(toX, toY);
    }
    // P, A or B dragged along the circle to `angle`.
    void dragPoint(double FigureState::*x, double FigureState::*y, double angle)
    {
        const Point to = pointAt(s, angle, s.radius);
        userDrag(static_cast<float>(s.*x), static_cast<float>(s.*y), static_cast<float>(to.x),
                 static_cast<float>(to.y));
    }
    void memoStroke(int pen, float fromX, float fromY, float toX, float toY)
    {
        f.Command3.click();
        f.Option1(pen).click();
        userDrag(fromX, fromY, toX, toY);
        f.Command3.click();
    }
    void straightLine(float fromX, float fromY, float toX, float toY)
    {
        f.Command5.click();
        userDrag(fromX, fromY, toX, toY);
        f.Command5.click();
    }
    void focusTheCanvas() { canvas().setFocus(Qt::TabFocusReason); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&canvas(), key, modifiers);
    }

    // Every display box ticked and a memo across the figure.
    void everyBoxAndAMemo()
    {
        tickEveryDisplayBox(f);
        aMemo();
    }
    void aMemo() { memoStroke(NarrowBlue, 200, 150, 650, 500); }

private:
    CanvasWidget& canvas() { return f.gamen.widget(); }
};

// One action of the user's and what the window shows before it.
struct Action {
    std::string name;
    std::function<void(UndoTest&)> prepare;
    std::function<void(UndoTest&)> act;
};

void PrintTo(const Action& action, std::ostream* os) { *os << action.name; }

class UndoOneAction : public UndoTest, public ::testing::WithParamInterface<Action> {};

// Every kind of action is one step: undone, the window shows exactly what it showed before,
// the memo a drag or a box wiped included; redone by either key, what it showed after.
TEST_P(UndoOneAction, UndoShowsTheWindowBeforeItAndRedoAfterIt)
{
    GetParam().prepare(*this);
    putTheToolsAway(f, "");
    const LessonPicture before = lessonPicture(f);
    const std::size_t steps = f.history.undoable();
    GetParam().act(*this);
    putTheToolsAway(f, "");
    const LessonPicture after = lessonPicture(f);
    ASSERT_FALSE(after == before) << "the action showed nothing";
    EXPECT_EQ(f.history.undoable(), steps + 1);

    undo(f);
    EXPECT_TRUE(lessonPicture(f) == before) << "undone";
    redo(f);
    EXPECT_TRUE(lessonPicture(f) == after) << "redone by Ctrl+Shift+Z";
    undo(f);
    redoByY(f);
    EXPECT_TRUE(lessonPicture(f) == after) << "redone by Ctrl+Y";
    EXPECT_EQ(f.history.undoable(), steps + 1);
}

const auto nothing = [](UndoTest&) {};
const auto everyBoxAndAMemo = [](UndoTest& t) { t.everyBoxAndAMemo(); };
const auto aMemo = [](UndoTest& t) { t.aMemo(); };

INSTANTIATE_TEST_SUITE_P(
    EveryKind, UndoOneAction,
    ::testing::Values(
        Action{"DragOfPThatWipesTheMemo", everyBoxAndAMemo,
               [](UndoTest& t) { t.dragPoint(&FigureState::px, &FigureState::py, 160); }},
        Action{"DragOfA", everyBoxAndAMemo,
               [](UndoTest& t) { t.dragPoint(&FigureState::ax, &FigureState::ay, 250); }},
        Action{"DragOfB", everyBoxAndAMemo,
               [](UndoTest& t) { t.dragPoint(&FigureState::bx, &FigureState::by, 300); }},
        Action{"RadiusChangeThatUnticksTheBoxes", everyBoxAndAMemo,
               [](UndoTest& t) { t.userDrag(675, 75, 600, 75); }},
        Action{"ArrowStepsOnOnePick",
               [](UndoTest& t) {
                   t.everyBoxAndAMemo();
                   t.focusTheCanvas();
                   t.key(Qt::Key_A);
               },
               [](UndoTest& t) {
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Up, Qt::ShiftModifier);
               }},
        Action{"MemoStroke", everyBoxAndAMemo,
               [](UndoTest& t) { t.memoStroke(WideRed, 100, 500, 700, 100); }},
        Action{"EraserStroke", everyBoxAndAMemo,
               [](UndoTest& t) { t.memoStroke(WideEraser, 150, 325, 700, 325); }},
        Action{"StraightLineDrawn", aMemo,
               [](UndoTest& t) { t.straightLine(50, 600, 800, 40); }},
        Action{"StraightLineRemovedWithItsBox",
               [](UndoTest& t) { t.straightLine(50, 600, 800, 40); },
               [](UndoTest& t) { t.form().Check1(0).click(); }},
        Action{"TraceLeft", everyBoxAndAMemo,
               [](UndoTest& t) { t.form().Command7(LeaveTraces).click(); }},
        Action{"TraceRemoved",
               [](UndoTest& t) {
                   t.form().Command7(LeaveTraces).click();
                   t.dragPoint(&FigureState::px, &FigureState::py, 150);
                   t.form().Command7(LeaveTraces).click();
               },
               [](UndoTest& t) { t.form().Command7(EraseTraces).click(); }},
        Action{"ArcBoxTickedThatWipesTheMemo", aMemo, [](UndoTest& t) { t.form().Check5.click(); }},
        Action{"PointPBoxUntickedWithItsCascade", everyBoxAndAMemo,
               [](UndoTest& t) { t.form().Check6.click(); }},
        Action{"CentralAngleBoxUntickedWithItsCascade", everyBoxAndAMemo,
               [](UndoTest& t) { t.form().Check8.click(); }},
        Action{"GridOn", aMemo, [](UndoTest& t) { t.form().Command4.click(); }},
        Action{"GridOff", [](UndoTest& t) { t.form().Command4.click(); },
               [](UndoTest& t) { t.form().Command4.click(); }},
        Action{"NonClear",
               [](UndoTest& t) { t.form().Check5.click(); },
               [](UndoTest& t) { t.form().Check3.click(); }},
        Action{"InitialScreen",
               [](UndoTest& t) {
                   t.everyBoxAndAMemo();
                   t.form().Command4.click();
                   t.form().Command7(LeaveTraces).click();
                   t.straightLine(50, 600, 800, 40);
                   t.userDrag(675, 75, 640, 75);
               },
               [](UndoTest& t) { t.form().Command1.click(); }},
        Action{"RightButtonClear", everyBoxAndAMemo,
               [](UndoTest& t) {
                   t.userPress(100, 100, 2);
                   t.userRelease(100, 100, 2);
               }}),
    [](const auto& info) { return info.param.name; });

// What changes no part of the lesson is no step: undo passes over it to the last action, and
// the steps undone stay to be redone.
class NoStep : public UndoTest, public ::testing::WithParamInterface<Action> {};

TEST_P(NoStep, LeavesTheStepsToUndoAndRedo)
{
    everyBoxAndAMemo();
    dragPoint(&FigureState::px, &FigureState::py, 160);
    f.Command4.click();
    undo(f);
    ASSERT_EQ(s.gridOn, 0);
    const std::size_t steps = f.history.undoable();
    GetParam().prepare(*this);
    GetParam().act(*this);
    EXPECT_EQ(f.history.undoable(), steps);
    EXPECT_EQ(f.history.redoable(), 1u);
    redo(f);
    EXPECT_EQ(s.gridOn, 1);
    undo(f, 2);
    EXPECT_DOUBLE_EQ(s.angP, 110);
}

INSTANTIATE_TEST_SUITE_P(
    ToolsAndLooks, NoStep,
    ::testing::Values(
        Action{"MemoModeOnAndOff", nothing,
               [](UndoTest& t) {
                   t.form().Command3.click();
                   t.form().Command3.click();
               }},
        Action{"PenAndEraserChosen", [](UndoTest& t) { t.form().Command3.click(); },
               [](UndoTest& t) {
                   t.form().Option1(WideGreen).click();
                   t.form().Option1(NarrowEraser).click();
               }},
        Action{"StraightLineModeAndColour", nothing,
               [](UndoTest& t) {
                   t.form().Command5.click();
                   t.form().Option2(LineBlue).click();
               }},
        Action{"PressOnNothingAndPointerMoves", nothing,
               [](UndoTest& t) {
                   t.userMove(30, 30);
                   t.userPress(30, 600);
                   t.userMove(80, 500);
                   t.userRelease(80, 500);
               }},
        Action{"PicksOfTheKeysAndTheFocus", nothing,
               [](UndoTest& t) {
                   t.focusTheCanvas();
                   t.key(Qt::Key_B);
                   t.key(Qt::Key_R);
               }},
        Action{"Copy", nothing,
               [](UndoTest& t) { typeKeys(t.form(), Qt::Key_C, Qt::ControlModifier); }}),
    [](const auto& info) { return info.param.name; });

// Undo takes back the lesson and leaves the tool in hand: the memo mode with the eraser stays.
TEST_F(UndoTest, UndoLeavesTheToolAsItIs)
{
    f.Command3.click();
    f.Option1(WideEraser).click();
    userDrag(150, 325, 700, 325);
    undo(f);
    EXPECT_EQ(s.memoMode, 1);
    EXPECT_TRUE(f.Command3.bold());
    EXPECT_TRUE(f.Option1(WideEraser).selected());
    EXPECT_TRUE(f.Option1(NarrowRed).enabled());
    EXPECT_TRUE(f.Shape1.visible());
    EXPECT_EQ(f.penWidth, 20);
}

// Undone while all five slots are full again, the straight-line mode ends as after the fifth
// line; a slot freed by an undo is the next line's.
TEST_F(UndoTest, TheStraightLinesFollowTheirBoxesBroughtBack)
{
    f.Command5.click();
    for (int line = 0; line < 4; ++line)
        userDrag(50, 100.0f + 100 * line, 800, 100.0f + 100 * line);
    EXPECT_EQ(s.lineSlot, 5);
    undo(f);
    EXPECT_EQ(s.lineSlot, 4);
    EXPECT_EQ(s.lineMode, 1);
    userDrag(50, 420, 800, 420);
    userDrag(50, 520, 800, 520);
    EXPECT_EQ(s.lineMode, 0) << "the fifth line ends the mode";
    f.Check1(2).click();
    f.Command5.click();
    EXPECT_EQ(s.lineSlot, 3);
    undo(f);
    EXPECT_TRUE(f.Check1(2).ticked());
    EXPECT_EQ(s.lineMode, 0) << "no slot is free";
    EXPECT_FALSE(f.Command5.bold());
}

TEST_F(UndoTest, ANewActionDropsWhatCouldHaveBeenRedone)
{
    f.Check5.click();
    f.Check4.click();
    undo(f, 2);
    EXPECT_EQ(f.history.redoable(), 2u);
    f.Command4.click();
    EXPECT_EQ(f.history.redoable(), 0u);
    const LessonPicture now = lessonPicture(f);
    redo(f);
    redoByY(f);
    EXPECT_TRUE(lessonPicture(f) == now);
    EXPECT_FALSE(f.Check5.ticked());
}

// Arrow steps on one pick are one step until anything else comes between them: another pick,
// a click on the canvas.
TEST_F(UndoTest, ARunOfArrowStepsEndsWithAnythingElse)
{
    focusTheCanvas();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_A);
    key(Qt::Key_Left);
    userPress(30, 600);
    userRelease(30, 600);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(f.history.undoable(), 3u);
    undo(f);
    EXPECT_NEAR(s.angA, 219, 1e-2);
    undo(f);
    EXPECT_DOUBLE_EQ(s.angA, 220);
    EXPECT_NEAR(s.angP, 112, 1e-2);
    undo(f);
    EXPECT_DOUBLE_EQ(s.angP, 110);
}

// Ctrl+Z in the middle of a drag ends it and takes it back; the release that follows is no
// step.
TEST_F(UndoTest, UndoDuringADragTakesItBack)
{
    aMemo();
    putTheToolsAway(f, "");
    const LessonPicture before = lessonPicture(f);
    userPress(static_cast<float>(s.px), static_cast<float>(s.py));
    userMove(600, 300);
    undo(f);
    userMove(500, 100);
    userRelease(500, 100);
    EXPECT_TRUE(lessonPicture(f) == before);
    EXPECT_EQ(f.history.redoable(), 1u);
}

// The window moved to a screen scaled by two after the step: the lesson brought back is drawn
// at the new scale, the memo as sharp as the figure.
TEST_F(UndoTest, UndoAfterTheScaleChangedDrawsAtTheNewScale)
{
    aMemo();
    dragPoint(&FigureState::px, &FigureState::py, 160);
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("projector"))
            windowWidget().windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
    const CanvasWidget& canvas = f.gamen.widget();
    ASSERT_EQ(canvas.scale(), 2);
    undo(f);
    EXPECT_EQ(canvas.image().size(), QSize(2 * f.gamen.width(), 2 * f.gamen.height()));
    EXPECT_TRUE(canvas.image() == canvas.figureImage(2));
    EXPECT_EQ(pixel(290, 220), 0x0000FFu) << "the memo";
}

// Beyond what the history may hold, the oldest steps go first: given room for what ten drags
// of P hold, forty keep about ten, and undone they lead back to where the oldest kept began.
TEST_F(UndoTest, TheOldestStepsGoFirst)
{
    const auto dragP = [&](int drag) {
        dragPoint(&FigureState::px, &FigureState::py, 110 + 2 * drag);
    };
    for (int drag = 1; drag <= 10; ++drag)
        dragP(drag);
    const std::size_t tenDrags = f.history.bytes();
    f.history = History(tenDrags);
    startHistory(f);
    const double start = s.angP;
    for (int drag = 1; drag <= 40; ++drag) {
        dragP(10 + drag);
        EXPECT_LE(f.history.bytes(), tenDrags) << "after drag " << drag;
    }
    const std::size_t kept = f.history.undoable();
    EXPECT_GE(kept, 8u);
    EXPECT_LE(kept, 10u);
    undo(f, 40);
    EXPECT_NEAR(s.angP, start + 2 * (40 - static_cast<double>(kept)), 0.1);
}

}  // namespace
