// SPDX-License-Identifier: GPL-3.0-or-later
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "interact/PointerHandlers.h"
#include "support/Fixture.h"

namespace {

// Checks that the tools stay consistent when buttons are clicked at awkward moments. One suite
// holds the left button in each of three ways, switches by each of three buttons, and then sends
// the late movements and release that the canvas would still deliver. The other sends long
// pseudo-random sequences to a single window and checks the rules of the tool state after every
// event. Both call the handlers and buttons directly, so a click can arrive in the middle of a
// press.
constexpr Rgb kWhite = 0xFFFFFF;

enum class Held { MemoPen, StraightLine, DragOfP };
enum class Switch { Memo, Line, Reset };

std::string heldName(Held h)
{
    // Indexed by the enum's value, so the names must keep the order of the enumerators.
    const char* names[] = {"MemoPen", "StraightLine", "DragOfP"};
    return names[static_cast<int>(h)];
}

std::string switchName(Switch w)
{
    const char* names[] = {"Memo", "Line", "Reset"};
    return names[static_cast<int>(w)];
}

// GoogleTest finds these overloads through the enums' namespace and prints the names in its
// messages in place of raw values.
void PrintTo(Held h, std::ostream* os) { *os << heldName(h); }
void PrintTo(Switch w, std::ostream* os) { *os << switchName(w); }

class PressInProgressTest : public WindowTest,
                            public ::testing::WithParamInterface<std::tuple<Held, Switch>> {
protected:
    // The left button goes down on the canvas and moves a little, and stays held.
    void holdLeftButton(Held held)
    {
        if (held == Held::MemoPen)
            f.Command3.click();
        if (held == Held::StraightLine)
            f.Command5.click();
        // A drag of P starts only from P itself; the pen and the line can start anywhere on the
        // canvas.
        const float x = held == Held::DragOfP ? static_cast<float>(s.px) : 200;
        const float y = held == Held::DragOfP ? static_cast<float>(s.py) : 200;
        press(x, y);
        move(x + 40, y + 30);
    }

    // A click that reaches the button while the canvas still holds the press (by keyboard).
    void switchBy(Switch how)
    {
        switch (how) {
        case Switch::Memo:
            // This toggles: it ends the memo mode when the pen is held, but enters it from a line
            // or a drag of P.
            f.Command3.click();
            break;
        case Switch::Line:
            f.Command5.click();
            break;
        case Switch::Reset:
            f.Command1.click();
            break;
        }
    }

    std::vector<float> straightLines() const
    {
        std::vector<float> numbers;
        for (const LineOverlay* l : f.Line4)
            numbers.insert(numbers.end(), {l->x1(), l->y1(), l->x2(), l->y2()});
        return numbers;
    }
};

}  // namespace

TEST_P(PressInProgressTest, AModeSwitchEndsThePressAndNothingFollowsThePointerAfterwards)
{
    const auto [held, how] = GetParam();
    holdLeftButton(held);
    // Without a press really in progress, the checks after the switch would pass for nothing.
    ASSERT_TRUE(s.penDown == 1 || s.lineDrawing == 1 || s.dragTarget == drag::pointP);

    switchBy(how);
    EXPECT_EQ(s.penDown, 0);
    EXPECT_EQ(s.lineDrawing, 0);
    EXPECT_EQ(s.dragTarget, drag::nothing);
    EXPECT_EQ(f.Line4(0).x1(), 1000) << "an unfinished line goes out of view";
    EXPECT_EQ(f.Line4(0).x2(), 1000);
    EXPECT_FALSE(f.Check1(0).ticked());

    // The button is still held: movements follow, then its release arrives.
    const double angP = s.angP;
    // The reference values are taken after the switch, since a reset may itself change the figure,
    // the lines and the canvas.
    const std::vector<float> lines = straightLines();
    const int white = countColour(kWhite);
    move(500, 400);
    move(520, 430);
    release(520, 430);
    // Some pairs leave the memo mode off, such as MemoPen with Memo. It is switched on here
    // because a pen wrongly still down would then draw during the next two moves.
    if (s.memoMode == 0)
        f.Command3.click();
    ASSERT_EQ(s.memoMode, 1);
    move(300, 300);
    move(340, 360);
    EXPECT_EQ(s.angP, angP);
    EXPECT_EQ(straightLines(), lines);
    EXPECT_EQ(countColour(kWhite), white) << "plain movement drew on the canvas";
}

INSTANTIATE_TEST_SUITE_P(
    HeldAndSwitched, PressInProgressTest,
    ::testing::Combine(::testing::Values(Held::MemoPen, Held::StraightLine, Held::DragOfP),
                       ::testing::Values(Switch::Memo, Switch::Line, Switch::Reset)),
    [](const auto& info) {
        // Gives nine tests with names such as MemoPenThenLine, kept to letters because GoogleTest
        // accepts only letters, digits and underscores.
        return heldName(std::get<0>(info.param)) + "Then" + switchName(std::get<1>(info.param));
    });

namespace {

// Any order of clicks and pointer events, as a user with mouse and keyboard could send them.
class AnySequenceTest : public WindowTest {
protected:
    void randomEvent(std::mt19937& random)
    {
        // The C++ standard fixes the output of mt19937, so a seed gives the same numbers on every
        // platform.
        const auto pick = [&random](unsigned n) { return static_cast<int>(random() % n); };
        // x runs from -10 to 889 and y from -10 to 639, so some events fall left of or above the
        // canvas.
        const float x = static_cast<float>(pick(900)) - 10, y = static_cast<float>(pick(650)) - 10;
        // The number of labels sets the weight: movement has 4 chances in 24, and a release has
        // the 3 values left to the default, 21 to 23.
        switch (pick(24)) {
        case 0:
            f.Command1.click();
            break;
        case 1:
        case 2:
            f.Command3.click();
            break;
        case 3:
            f.Command4.click();
            break;
        case 4:
        case 5:
            f.Command5.click();
            break;
        case 6:
        case 7:
            f.Command7(LeaveTraces).click();
            break;
        case 8:
            f.Command7(EraseTraces).click();
            break;
        case 9:
            // Picked whatever the mode, so the click may come while the choices are disabled.
            f.Option1(pick(8)).click();
            break;
        case 10:
            f.Option2(pick(4)).click();
            break;
        case 11:
        case 12:
            f.Check1(pick(5)).click();
            break;
        case 13:
            // Aimed at P's present place, since random coordinates would seldom start a drag.
            press(static_cast<float>(s.px), static_cast<float>(s.py), 1);
            break;
        case 14:
            press(s.handleX, s.handleY, 1);
            break;
        case 15:
        case 16:
            // Gives button 1, 2 or 4. Releases pick their button separately, so they may not match
            // the press or may come without one.
            press(x, y, 1 << pick(3));
            break;
        case 17:
        case 18:
        case 19:
        case 20:
            move(x, y);
            break;
        default:
            release(x, y, 1 << pick(3));
            break;
        }
    }

    void expectConsistent() const
    {
        EXPECT_GE(s.traceCount, 0);
        EXPECT_LE(s.traceCount, 5);
        // Slots count from 1 to 5 in the line mode; 0 is allowed only outside it.
        EXPECT_GE(s.lineSlot, s.lineMode == 1 ? 1 : 0);
        EXPECT_LE(s.lineSlot, 5);
        EXPECT_FALSE(s.memoMode == 1 && s.lineMode == 1);
        EXPECT_TRUE(s.penDown == 0 || s.memoMode == 1);
        EXPECT_TRUE(s.lineDrawing == 0 || s.lineMode == 1);
        EXPECT_TRUE(s.dragTarget == drag::nothing || (s.memoMode == 0 && s.lineMode == 0));
        EXPECT_EQ(f.Command3.bold(), s.memoMode == 1);
        EXPECT_EQ(f.Command5.bold(), s.lineMode == 1);
        EXPECT_EQ(f.Command4.bold(), s.gridOn == 1);
        EXPECT_TRUE(!f.Shape1.visible() || s.memoMode == 1);
        for (int k = 0; k < 5; ++k) {
            // lineSlot counts from 1 and k from 0, so slot 3 is Line4(2). A line still being drawn
            // has no tick yet and is exempt.
            const bool drawing = s.lineDrawing == 1 && s.lineSlot == k + 1;
            if (!f.Check1(k).ticked() && !drawing) {
                EXPECT_EQ(f.Line4(k).x1(), 1000) << "free slot " << k + 1 << " shows a line";
            }
        }
        for (int n = s.traceCount; n < 5; ++n)
            EXPECT_GE(f.Line5(2 * n).x1(), 1100) << "unused trace slot " << n << " is shown";
    }
};

}  // namespace

TEST_F(AnySequenceTest, NoSequenceOfEventsLeavesAnArrayOrBreaksTheToolState)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        // Only the generator starts afresh. The window carries on, so a failure under seed 2 also
        // depends on the events of seed 1.
        std::mt19937 random(seed);
        for (int event = 0; event < 1000; ++event) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", event " << event);
            ASSERT_NO_THROW(randomEvent(random));
            expectConsistent();
            // Stops at the first broken rule, as later events would mostly repeat it; the trace
            // names the seed and event.
            if (HasFailure())
                return;
        }
    }
}
