// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "desktop/ShownWindow.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

// What a screen reader reads of a widget once the handlers have returned.
std::string accessible(QWidget& widget, QAccessible::Text text)
{
    QCoreApplication::sendPostedEvents();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(text).toStdString() : "(none)";
}

// A control as a person sees it: its caption and its place on the window.
std::string where(const QWidget* widget)
{
    if (!widget)
        return "(nothing)";
    return accessible(*const_cast<QWidget*>(widget), QAccessible::Name) + " at "
        + std::to_string(widget->x()) + "," + std::to_string(widget->y());
}

// Every Tab stop in the order the eye reads the window: the top row left to right, the canvas,
// then the right-hand column. Each set of option buttons is one stop, at the button selected
// last: the red line colour, and the thin red pen, which start-up selected before it. 点Ｐ,
// ∠ＡＰＢ and 弧ＡＢ reach a little above their design places, as high as their captions' lines.
const std::vector<std::string> kReadingOrder = {
    "初期画面 at 152,8", "印刷 at 256,16", "直線 at 344,8", "赤 at 408,8",
    "1 at 408,24", "2 at 440,24", "3 at 472,24", "4 at 504,24", "5 at 536,24",
    "メモ at 584,8", "赤 at 680,24", "方眼 at 928,8", "円と点Ａ、Ｂ、Ｐの図 at 16,56",
    "点Ｐ at 912,62", "∠ＡＰＢ at 912,94", "円周角 at 912,128", "∠ＡＯＢ at 912,208",
    "中心角 at 912,248", "弧ＡＢ at 912,327", "跡を残す at 912,400", "跡を消す at 912,464",
    "補助線 at 912,528", "nonClear at 920,600", "終了 at 912,656",
};

class AccessibilityTest : public ShownWindowTest {
protected:
    // Start-up disables the pen and line colours and the boxes that depend on "点Ｐ".
    void enableEveryControl()
    {
        for (OptionButton* option : f.Option1)
            option->setEnabled(true);
        for (OptionButton* option : f.Option2)
            option->setEnabled(true);
        f.Check7.setEnabled(true);
        for (CheckBox* box : f.Check2)
            box->setEnabled(true);
    }

    std::vector<std::string> walk(Qt::Key key, std::size_t steps)
    {
        std::vector<std::string> visited = {where(QApplication::focusWidget())};
        for (std::size_t i = 1; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited.push_back(where(QApplication::focusWidget()));
        }
        return visited;
    }
};

TEST_F(AccessibilityTest, TabWalksEveryControlInReadingOrderAndWrapsAround)
{
    enableEveryControl();
    f.Command1.widget().setFocus(Qt::TabFocusReason);
    std::vector<std::string> forward = walk(Qt::Key_Tab, kReadingOrder.size() + 1);
    EXPECT_EQ(forward.back(), kReadingOrder.front());
    forward.pop_back();
    EXPECT_EQ(forward, kReadingOrder);
}

TEST_F(AccessibilityTest, ShiftTabWalksBackwards)
{
    enableEveryControl();
    f.Command2.widget().setFocus(Qt::BacktabFocusReason);
    const std::vector<std::string> backward = walk(Qt::Key_Backtab, kReadingOrder.size());
    EXPECT_EQ(backward, std::vector<std::string>(kReadingOrder.rbegin(), kReadingOrder.rend()));
}

TEST_F(AccessibilityTest, TabSkipsDisabledControls)
{
    // At start-up the colour options are off until a mode asks for them.
    f.Command3.widget().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.Command3.widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Command4.widget());
}

// The arrows move the choice along a set as the eye reads it, round from its last button to its
// first, and select as a click does: the pen or line colour changes with it.
TEST_F(AccessibilityTest, ArrowsMoveTheChoiceWithinASet)
{
    const auto memo = [&] {
        if (s.memoMode != 1)
            f.Command3.click();
    };
    const auto lines = [&] {
        if (s.lineMode != 1)
            f.Command5.click();
    };
    struct Case {
        const char* name;
        std::function<void()> mode;
        OptionButton& from;
        Qt::Key key;
        OptionButton& to;
        std::function<bool()> chosen;
    };
    const Case cases[] = {
        {"right: thin red to thin green", memo, f.Option1(NarrowRed), Qt::Key_Right,
         f.Option1(NarrowGreen), [&] { return s.penColor == 10 && f.penWidth == 3; }},
        {"down: the last thin pen round to bold red", memo, f.Option1(NarrowEraser), Qt::Key_Down,
         f.Option1(WideRed),
         [&] { return s.penColor == 12 && f.penWidth == 6 && !f.Shape1.visible(); }},
        {"left: bold red round to the thin eraser", memo, f.Option1(WideRed), Qt::Key_Left,
         f.Option1(NarrowEraser), [&] { return f.penWidth == 15 && f.Shape1.visible(); }},
        {"up: bold green to bold red", memo, f.Option1(WideGreen), Qt::Key_Up, f.Option1(WideRed),
         [&] { return s.penColor == 12 && f.penWidth == 6; }},
        {"left: bold red to the thin eraser, the rows joined", memo, f.Option1(WideRed),
         Qt::Key_Left, f.Option1(NarrowEraser), [&] { return s.penColor == 15; }},
        {"right: black round to red", lines, f.Option2(LineBlack), Qt::Key_Right,
         f.Option2(LineRed), [&] { return s.lineColor == 12; }},
        {"left: red round to black", lines, f.Option2(LineRed), Qt::Key_Left, f.Option2(LineBlack),
         [&] { return s.lineColor == 0; }},
        {"down: green to blue", lines, f.Option2(LineGreen), Qt::Key_Down, f.Option2(LineBlue),
         [&] { return s.lineColor == 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode();
        c.from.click();
        c.from.widget().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&c.from.widget(), c.key);
        EXPECT_EQ(QApplication::focusWidget(), &c.to.widget());
        EXPECT_TRUE(c.to.selected());
        EXPECT_FALSE(c.from.selected());
        EXPECT_TRUE(c.chosen());
    }
}

// Tab leaves a set for the next control, and comes back to the button chosen last.
TEST_F(AccessibilityTest, TabLeavesASetAndReturnsToItsChoice)
{
    f.Command3.click();
    f.Option1(NarrowRed).widget().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&f.Option1(NarrowRed).widget(), Qt::Key_Right);
    QTest::keyClick(&f.Option1(NarrowGreen).widget(), Qt::Key_Right);
    ASSERT_TRUE(f.Option1(NarrowBlue).selected());
    QTest::keyClick(&f.Option1(NarrowBlue).widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Command4.widget());
    QTest::keyClick(&f.Command4.widget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Option1(NarrowBlue).widget());
    QTest::keyClick(&f.Option1(NarrowBlue).widget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Command3.widget());
}

TEST_F(AccessibilityTest, SpaceActsOnTheFocusedControl)
{
    struct Case {
        const char* name;
        Control& control;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"check box ticks and runs its handler", f.Check6,
         [&] { return f.Check6.ticked() && f.Shape4.visible(); }},
        {"push button clicks", f.Command3, [&] { return s.memoMode == 1 && f.Command3.bold(); }},
        {"option button selects", f.Option1(WideGreen),
         [&] { return f.Option1(WideGreen).selected(); }},
        {"check box unticks again", f.Check6,
         [&] { return !f.Check6.ticked() && !f.Shape4.visible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.control.widget().setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &c.control.widget());
        QTest::keyClick(&c.control.widget(), Qt::Key_Space);
        EXPECT_TRUE(c.done());
    }
}

TEST_F(AccessibilityTest, ControlsAreAnnouncedByTheirCaptionsAndKinds)
{
    std::vector<std::pair<Control*, QAccessible::Role>> controls = {
        {&f.Command1, QAccessible::Button},
        {&f.Command6, QAccessible::Button},
        {&f.Command2, QAccessible::Button},
        {&f.Check6, QAccessible::CheckBox},
        {&f.Check3, QAccessible::CheckBox},
        {&f.Check2(InscribedAngle), QAccessible::CheckBox},
        {&f.Option1(NarrowEraser), QAccessible::RadioButton},
        {&f.Option2(LineBlue), QAccessible::RadioButton},
    };
    for (auto [control, role] : controls) {
        SCOPED_TRACE(control->caption());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control->widget());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), control->caption());
        EXPECT_EQ(face->role(), role);
    }
}

TEST_F(AccessibilityTest, OptionButtonsTellWhetherTheyAreSelectedAndCanBeSelected)
{
    QAccessibleInterface* red = QAccessible::queryAccessibleInterface(&f.Option2(LineRed).widget());
    QAccessibleInterface* blue =
        QAccessible::queryAccessibleInterface(&f.Option2(LineBlue).widget());
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(red->state().checkable);
    EXPECT_TRUE(red->state().checked);
    EXPECT_FALSE(blue->state().checked);

    // Disabled until the straight-line mode, the press action does nothing, like the pointer.
    QAccessibleActionInterface* press = blue->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(f.Option2(LineBlue).selected());

    f.Command5.click();
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(blue->state().checked);
    EXPECT_FALSE(red->state().checked);
    EXPECT_EQ(s.lineColor, 9);
}

// A screen reader's toggle is the user's click: the box's handler runs, and a disabled box
// ignores it.
TEST_F(AccessibilityTest, CheckBoxesToggledByAScreenReaderRunTheirHandlers)
{
    const auto toggle = [](CheckBox& box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box.widget());
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_TRUE(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle(f.Check7);
    EXPECT_FALSE(f.Check7.ticked());
    toggle(f.Check6);
    EXPECT_TRUE(f.Check6.ticked());
    EXPECT_TRUE(f.Shape4.visible());
    EXPECT_TRUE(f.Check7.enabled());
    toggle(f.Check7);
    EXPECT_TRUE(f.Check7.ticked());
    EXPECT_TRUE(f.Check2(InscribedAngle).enabled());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&f.Check7.widget())->state().checked);
    toggle(f.Check6);
    EXPECT_FALSE(f.Check7.ticked());
    EXPECT_FALSE(f.Check7.enabled());
}

// Shown, a readout is heard with its degree sign; hidden, it tells only what it would show.
TEST_F(AccessibilityTest, ReadoutsAreAnnouncedWithTheDegreeSignWhileShown)
{
    QWidget& central = f.Label5(CentralAngle).widget();
    QWidget& inscribed = f.Label5(InscribedAngle).widget();
    EXPECT_EQ(accessible(central, QAccessible::Name), "中心角");
    EXPECT_EQ(accessible(inscribed, QAccessible::Name), "円周角");

    for (CheckBox* box :
         {&f.Check8, &f.Check2(CentralAngle), &f.Check6, &f.Check7, &f.Check2(InscribedAngle)})
        box->click();
    EXPECT_EQ(accessible(central, QAccessible::Name), "100°");
    EXPECT_EQ(accessible(inscribed, QAccessible::Name), "50°");

    drag(616, 486, 603.31f, 500.23f);  // B to 315.5 degrees
    EXPECT_EQ(f.Label5(CentralAngle).caption(), "95");
    EXPECT_EQ(accessible(central, QAccessible::Name), "95°");
    EXPECT_EQ(accessible(inscribed, QAccessible::Name), "47.5°");

    f.Check2(InscribedAngle).click();
    EXPECT_EQ(accessible(inscribed, QAccessible::Name), "円周角");
    EXPECT_EQ(accessible(central, QAccessible::Name), "95°");
}

// The window is a frame named by its caption; a degree sign is no object of its own, the readout
// beside it says it.
TEST_F(AccessibilityTest, WindowIsAFrameOfItsControlsWithoutTheDegreeSigns)
{
    QCoreApplication::sendPostedEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&windowWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), f.window.caption());

    std::vector<std::string> names;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(window->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), window);
        names.push_back(child->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "°"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "中心角"), 2);  // the box, the readout
    EXPECT_EQ(std::count(names.begin(), names.end(), "円周角"), 3);  // the title as well
    EXPECT_EQ(std::count(names.begin(), names.end(), "円と点Ａ、Ｂ、Ｐの図"), 1);
    EXPECT_EQ(window->indexOfChild(
                  QAccessible::queryAccessibleInterface(&f.Label6(CentralAngle).widget())),
              -1);
}

// The canvas tells the radius, the points whose letters are shown and the readouts that are
// shown: a readout still hidden gives nothing away. (Qt hands the change events to a screen
// reader only while one listens, which the offscreen platform never reports; the end-to-end
// screen reader test hears them, one for each change a user makes.)
TEST_F(AccessibilityTest, CanvasTellsWhatIsShownAndNothingElse)
{
    QWidget& canvas = f.gamen.widget();
    EXPECT_EQ(accessible(canvas, QAccessible::Name), "円と点Ａ、Ｂ、Ｐの図");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&canvas)->role(), QAccessible::Canvas);
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string told;
    };
    const Step steps[] = {
        {"start-up", [] {}, "半径 250、点Ａ 220°、点Ｂ 320°"},
        {"∠ＡＯＢ shows no size", [&] { f.Check8.click(); }, "半径 250、点Ａ 220°、点Ｂ 320°"},
        {"中心角", [&] { f.Check2(CentralAngle).click(); },
         "半径 250、点Ａ 220°、点Ｂ 320°、中心角 100°"},
        {"点Ｐ", [&] { f.Check6.click(); },
         "半径 250、点Ｐ 110°、点Ａ 220°、点Ｂ 320°、中心角 100°"},
        {"円周角",
         [&] {
             f.Check7.click();
             f.Check2(InscribedAngle).click();
         },
         "半径 250、点Ｐ 110°、点Ａ 220°、点Ｂ 320°、中心角 100°、円周角 50°"},
        {"A dragged to 210 degrees", [&] { drag(233, 486, 425 - 250 * 0.8660f, 325 + 250 * 0.5f); },
         "半径 250、点Ｐ 110°、点Ａ 210°、点Ｂ 320°、中心角 110°、円周角 55°"},
        {"補助線 shows C", [&] { f.Check4.click(); },
         "半径 250、点Ｐ 110°、点Ａ 210°、点Ｂ 320°、点Ｃ 290°、中心角 110°、円周角 55°"},
        {"unticking 点Ｐ hides P and the inscribed size", [&] { f.Check6.click(); },
         "半径 250、点Ａ 210°、点Ｂ 320°、点Ｃ 290°、中心角 110°"},
        {"中心角 unticked", [&] { f.Check2(CentralAngle).click(); },
         "半径 250、点Ａ 210°、点Ｂ 320°、点Ｃ 290°"},
        {"the radius dragged to 200 hides nothing more", [&] { drag(675, 75, 625, 125); },
         "半径 200、点Ａ 210°、点Ｂ 320°、点Ｃ 290°"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(accessible(canvas, QAccessible::Description), step.told);
    }
}

}  // namespace
