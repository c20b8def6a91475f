// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <string>
#include <vector>

#include "platform/window/ControlArray.h"
#include "platform/window/Window.h"
#include "support/Fixture.h"

namespace {

// A bare window with a few controls whose handlers write down what ran.
class BareControls : public ::testing::Test {
protected:
    // Controls are 17 high and the tests place them 20 apart, so they do not overlap.
    ControlSpec at(int top) { return {"", {10, top, 60, 17}, {}, {}, {}, Align::Left, false}; }

    Window window{200, 200, 0xC0FFC0};
    std::vector<std::string> log;
};

TEST_F(BareControls, ADifferentValueRunsTheHandlerInsideTheAssignment)
{
    CheckBox& outer = window.addCheckBox(at(10));
    CheckBox& inner = window.addCheckBox(at(30));
    outer.onClick([&] {
        log.push_back("outer begins");
        // The assignment runs inner's handler before it returns, so its entry lands between the
        // two of outer. Both handlers already see the new value, 1.
        inner.setValue(outer.value());
        log.push_back("outer ends");
    });
    inner.onClick([&] { log.push_back("inner sees " + std::to_string(inner.value())); });

    outer.setValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner sees 1", "outer ends"}));
    EXPECT_TRUE(inner.ticked());
}

TEST_F(BareControls, TheSameValueRunsNothing)
{
    CheckBox& box = window.addCheckBox(at(10));
    box.onClick([&] { log.push_back("click"); });
    // A new box already holds 0, so this assignment changes nothing. The next one does and logs
    // the single click; the repeat of 1 is silent again.
    box.setValue(0);
    box.setValue(1);
    box.setValue(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BareControls, ADisabledBoxIgnoresTheUserButNotTheProgram)
{
    CheckBox& box = window.addCheckBox(at(10));
    box.onClick([&] { log.push_back("click " + std::to_string(box.value())); });
    box.setEnabled(false);
    box.click();
    EXPECT_FALSE(box.ticked());
    EXPECT_TRUE(log.empty());

    // Being disabled stops the click above but not an assignment, which still runs the handler and
    // logs "click 1". Once enabled, the click turns 1 back to 0 and logs "click 0".
    box.setValue(1);
    box.setEnabled(true);
    box.click();
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 0"}));
    EXPECT_FALSE(box.ticked());
}

TEST_F(BareControls, ADisabledButtonIgnoresTheUser)
{
    Button& button = window.addButton(at(10));
    button.onClick([&] { log.push_back("click"); });
    button.setEnabled(false);
    button.click();
    EXPECT_TRUE(log.empty());
    // The button works again after this, which shows that the ignored click was due to its being
    // disabled and that the click was dropped, not kept for later.
    button.setEnabled(true);
    button.click();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BareControls, AnArrayHandlerReceivesTheIndexOfTheMember)
{
    ControlArray<CheckBox> boxes;
    for (int i = 0; i < 3; ++i)
        boxes.add(window.addCheckBox(at(10 + 20 * i)));
    // An array can also be built from pointers to its members. Either way a member's index is its
    // place in the order given.
    ControlArray<Button> buttons{&window.addButton(at(80)), &window.addButton(at(100))};
    boxes.onClick([&](int i) { log.push_back("box " + std::to_string(i)); });
    buttons.onClick([&](int i) { log.push_back("button " + std::to_string(i)); });

    // The index arrives whether the program assigns a value or the user clicks, and it counts
    // within one array: box 1 and button 1 are different controls.
    boxes(2).setValue(1);
    boxes(0).click();
    buttons(1).click();
    EXPECT_EQ(log, (std::vector<std::string>{"box 2", "box 0", "button 1"}));
}

// The window's twelve option buttons, in the two arrays the window names.
class OptionGroupOfTheWindow : public WindowTest {
protected:
    std::vector<OptionButton*> all() const
    {
        // Members of Option1 come first, then those of Option2, so a walk through the list passes
        // from one array to the other.
        std::vector<OptionButton*> options(f.Option1.begin(), f.Option1.end());
        options.insert(options.end(), f.Option2.begin(), f.Option2.end());
        return options;
    }
};

TEST_F(OptionGroupOfTheWindow, SelectingAnyDeselectsAllOthersAcrossArrays)
{
    const std::vector<OptionButton*> options = all();
    // Guards the loops below, which would pass without checking anything if the arrays were empty.
    ASSERT_EQ(options.size(), 12u);
    for (OptionButton* chosen : options) {
        chosen->select();
        // All twelve are looked at after each choice, so an option left selected in the other
        // array is caught.
        for (OptionButton* option : options)
            EXPECT_EQ(option->selected(), option == chosen);
    }
}

TEST_F(OptionGroupOfTheWindow, ReselectingASelectedOptionRunsItsHandler)
{
    f.Option2(LineRed).select();
    ASSERT_TRUE(f.Option2(LineRed).selected());
    // The colour is spoiled on purpose: only a second run of the handler can bring back 12. Check
    // boxes differ here, as assigning the same value to them runs nothing.
    s.lineColor = 0;
    f.Option2(LineRed).select();
    EXPECT_EQ(s.lineColor, 12);

    f.Option1(NarrowRed).select();
    s.penColor = 0;
    f.Option1(NarrowRed).select();
    EXPECT_EQ(s.penColor, 12);
}

TEST_F(OptionGroupOfTheWindow, ADisabledOptionIgnoresTheUser)
{
    // The test relies on this option being disabled at start-up, with 12 as the line colour; the
    // ignored click must leave both the selection and the colour alone.
    ASSERT_FALSE(f.Option2(LineBlue).enabled());
    f.Option2(LineBlue).click();
    EXPECT_FALSE(f.Option2(LineBlue).selected());
    EXPECT_EQ(s.lineColor, 12);

    f.Option2(LineBlue).setEnabled(true);
    f.Option2(LineBlue).click();
    EXPECT_TRUE(f.Option2(LineBlue).selected());
    EXPECT_EQ(s.lineColor, 9);
}

TEST_F(WindowTest, GridMembersCreatedAtStartUpCopyMemberZeroAndStartHidden)
{
    for (const ControlArray<LineOverlay>* grid : {&f.Line2, &f.Line3}) {
        const LineOverlay& model = (*grid)(0);
        // Starts at 1 because member 0 is the model the others are compared with.
        for (int k = 1; k < grid->count(); ++k) {
            EXPECT_EQ((*grid)(k).colour(), model.colour());
            EXPECT_EQ((*grid)(k).width(), model.width());
            EXPECT_FALSE((*grid)(k).visible());
        }
    }
    // Fixed counts also make sure that the loop above had members to compare.
    EXPECT_EQ(f.Line2.count(), 26);
    EXPECT_EQ(f.Line3.count(), 35);
}

}  // namespace

namespace {

// An auto-sized label fits each text it is given, a text seen before as well, and again once
// the window shows its layout at another factor (another font size), keeping its right edge
// when aligned right.
TEST(AutoSizedLabel, FitsEachTextAtEveryFactor)
{
    Window window(400, 200, 0xFFFFFF);
    Label& label = window.addLabel(
        {"0", {100, 20, 40, 17}, {Face::Gothic, 12, false}, {}, {}, Align::Right, true});
    window.show();
    auto& shown = static_cast<QLabel&>(label.widget());
    // The edge is taken before any caption changes, at factor one, and serves as the reference for
    // every text at that factor.
    const int right = shown.geometry().right();
    for (const double factor : {1.0, 1.5}) {
        window.widget().resize(QSize(400, 200) * factor);
        // Lets pending resize and layout events run first; otherwise the label could be measured
        // at the previous factor.
        QCoreApplication::processEvents();
        // Two texts come back after others, so a size remembered for a text must still be right.
        // The second round repeats them all at 1.5, where sizes remembered from factor one no
        // longer fit.
        for (const char* text : {"∠ＡＯＢ＝120°", "∠ＡＯＢ＝7°", "∠ＡＯＢ＝120°", "1", "∠ＡＯＢ＝7°"}) {
            label.setCaption(text);
            EXPECT_EQ(shown.size(), shown.sizeHint()) << text << " at " << factor;
        }
        // The reference edge was measured at factor one, so it can't be compared at 1.5, where the
        // layout is scaled.
        if (factor == 1.0) {
            EXPECT_EQ(shown.geometry().right(), right);
        }
    }
}

}  // namespace
