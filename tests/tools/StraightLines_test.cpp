// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "interact/PointerHandlers.h"
#include "support/Fixture.h"

namespace {

// Replays lists of user actions on the straight-line tool and checks the state they leave behind.
// Each entry of kCases pairs a flat list of steps, built from small helpers and joined in order,
// with the expected mode, current slot and five slots. The parameterised test hands the steps to
// perform(), which clicks a control or calls a pointer handler, and compares once, after the last
// step. Steps of a case build on each other, so their order matters. A separate test covers how
// this mode and the memo mode affect each other.
constexpr Rgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0x000000;

// One thing the user does: a click on "直線", on a colour, on a slot box, or a pointer event.
struct Step {
    // perform() decides which fields count: Mode uses none, Colour and Box use only index, Move
    // uses only x and y, and Down and Up use all three.
    enum Kind { Mode, Colour, Box, Down, Move, Up } kind;
    int index = 0;  // colour or box index; the button of a press or release
    float x = 0, y = 0;
};
using Steps = std::vector<Step>;

Steps mode() { return {{Step::Mode}}; }
Steps colour(int option) { return {{Step::Colour, option}}; }
// Slots count from 1 in the cases and from 0 in the control array, so box(3) clicks Check1(2).
Steps box(int slot) { return {{Step::Box, slot - 1}}; }
Steps down(int button, float x, float y) { return {{Step::Down, button, x, y}}; }
Steps moveTo(float x, float y) { return {{Step::Move, 0, x, y}}; }
Steps up(int button, float x, float y) { return {{Step::Up, button, x, y}}; }

// Flattens the parts in the order given. The helpers return lists even for a single step, so
// single clicks and whole lines can be mixed in one call.
Steps join(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A rubber band from one point to another, passing somewhere else on the way.
Steps line(float x1, float y1, float x2, float y2)
{
    // The detour shows that the end comes from the release and not from the last move: line(10,
    // 100, 110, 100) passes (17, 109) before it lets go at (110, 100).
    return join({down(1, x1, y1), moveTo(x1 + 7, y2 + 9), up(1, x2, y2)});
}

Steps fiveLines()
{
    return join({line(10, 100, 110, 100), line(10, 120, 110, 120), line(10, 140, 110, 140),
                 line(10, 160, 110, 160), line(10, 180, 110, 180)});
}

// Drags the radius handle from its start-up place to radius 200.
Steps resize() { return join({down(1, 675, 75), moveTo(625, 75), up(1, 625, 75)}); }

struct Segment {
    float x1, y1, x2, y2;
};

// Tick and line are separate: a box can be ticked with no line in view, and a line still being
// drawn is in view before its box is ticked.
struct Slot {
    bool ticked;
    std::optional<Segment> shown;  // none: out of view
    // Compared only when a segment is shown. Red is the default because the mode starts with red.
    Rgb colour = kRed;
};

Slot free() { return {false, std::nullopt}; }
// A box gets here when the user ticks it by hand, or when a resize moves its line away and leaves
// the tick.
Slot takenOutOfView() { return {true, std::nullopt}; }
Slot drawn(float x1, float y1, float x2, float y2, Rgb colour = kRed)
{
    return {true, Segment{x1, y1, x2, y2}, colour};
}

// The line that fiveLines() draws into slot k.
Slot row(int k)
{
    // Must agree with fiveLines(): slot 3 gives 100 + 20 * 2 = 140, the height of its third line.
    const float y = 100 + 20 * static_cast<float>(k - 1);
    return drawn(10, y, 110, y);
}

struct Case {
    std::string name;
    Steps steps;
    bool modeOn;
    // Counts from 1 while the mode is on; 0 means that it is off.
    int currentSlot;
    std::array<Slot, 5> slots;
};

// GoogleTest uses this to print the parameter; without it a failure would show the bytes of the
// object.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The expected results rest on a few rules. After a release the lowest free slot becomes current:
// with 1, 3 and 4 taken, slot 2 comes before 5. If none is free, the mode ends. A finished line
// sets the tick and does not toggle it, so a box ticked by hand beforehand stays ticked. A release
// of either button finishes the line, and later moves and releases do nothing until the next
// press.
const Case kCases[] = {
    {"FiveLinesEndTheModeByThemselves", join({mode(), fiveLines()}), false, 0,
     {row(1), row(2), row(3), row(4), row(5)}},
    {"WithFiveLinesTheModeButtonDoesNothing", join({mode(), fiveLines(), mode(), mode()}), false,
     0, {row(1), row(2), row(3), row(4), row(5)}},
    {"UntickingBoxThreeParksLineThreeAndTheModeStartsThere",
     join({mode(), fiveLines(), box(3), mode()}), true, 3,
     {row(1), row(2), free(), row(4), row(5)}},
    {"UntickingBoxTwoWhileFourIsCurrentDrawsIntoFourThenTwo",
     join({mode(), line(10, 100, 110, 100), line(10, 120, 110, 120), line(10, 140, 110, 140),
           box(2), line(10, 160, 110, 160)}),
     true, 2, {row(1), free(), row(3), row(4), free()}},
    {"ALineOfLengthZeroTakesItsSlot", join({mode(), down(1, 50, 60), up(1, 50, 60)}), true, 2,
     {drawn(50, 60, 50, 60), free(), free(), free(), free()}},
    {"TheLineFollowsThePointerUntilTheRelease", join({mode(), down(1, 10, 10), moveTo(40, 50)}),
     true, 1, {Slot{false, Segment{10, 10, 40, 50}}, free(), free(), free(), free()}},
    {"EachLineKeepsTheColourOfItsPress",
     join({mode(), colour(1), line(10, 100, 110, 100), colour(2), down(1, 10, 120), colour(3),
           up(1, 110, 120), line(10, 140, 110, 140)}),
     true, 4,
     {drawn(10, 100, 110, 100, kGreen), drawn(10, 120, 110, 120, kBlue),
      drawn(10, 140, 110, 140, kBlack), free(), free()}},
    {"TheModeStartsRedWhateverWasChosenBefore",
     join({mode(), colour(2), mode(), mode(), line(10, 100, 110, 100)}), true, 2,
     {row(1), free(), free(), free(), free()}},
    {"ColoursAreIgnoredWhileTheModeIsOff", join({colour(2), mode(), line(10, 100, 110, 100)}),
     true, 2, {row(1), free(), free(), free(), free()}},
    {"BoxOneTickedByHandLeavesTheModeToStartWithTwo", join({box(1), mode()}), true, 2,
     {takenOutOfView(), free(), free(), free(), free()}},
    {"AResizeParksTheLinesAndTheirBoxesStayTicked",
     join({mode(), line(10, 100, 110, 100), line(10, 120, 110, 120), mode(), resize(), mode()}),
     true, 3, {takenOutOfView(), takenOutOfView(), free(), free(), free()}},
    {"ARightReleaseFinishesTheLineAndTheLaterLeftReleaseChangesNothing",
     join({mode(), down(1, 100, 200), moveTo(150, 220), down(2, 160, 230), up(2, 170, 240),
           moveTo(180, 250), up(1, 190, 260)}),
     true, 2, {drawn(100, 200, 170, 240), free(), free(), free(), free()}},
    {"AReleaseWithoutAPressChangesNothing", join({mode(), up(1, 300, 300), moveTo(310, 320)}),
     true, 1, {free(), free(), free(), free(), free()}},
    {"ALineIntoASlotTickedByHandBeforehandLosesNothing",
     join({mode(), box(1), line(10, 100, 110, 100)}), true, 2,
     {row(1), free(), free(), free(), free()}},
    {"ALineIntoASlotTickedByHandWhileDrawingLosesNothing",
     join({mode(), down(1, 10, 100), box(1), moveTo(60, 80), up(1, 110, 100)}), true, 2,
     {row(1), free(), free(), free(), free()}},
    {"TheLastFreeSlotTickedByHandEndsTheModeAtTheNextRelease",
     join({mode(), box(2), box(3), box(4), box(5), line(10, 100, 110, 100)}), false, 0,
     {row(1), takenOutOfView(), takenOutOfView(), takenOutOfView(), takenOutOfView()}},
};

class StraightLinesTest : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void perform(const Step& step)
    {
        switch (step.kind) {
        case Step::Mode:
            f.Command5.click();
            break;
        case Step::Colour:
            f.Option2(step.index).click();
            break;
        case Step::Box:
            f.Check1(step.index).click();
            break;
        case Step::Down:
            gamen_MouseDown(f, step.index, step.x, step.y);
            break;
        case Step::Move:
            // The button is 0 even in the middle of a drag, so a line can follow the pointer only
            // if the press was remembered from gamen_MouseDown.
            gamen_MouseMove(f, 0, step.x, step.y);
            break;
        case Step::Up:
            gamen_MouseUp(f, step.index, step.x, step.y);
            break;
        }
    }
};

}  // namespace

TEST_P(StraightLinesTest, EndsInTheExpectedSlotsAndMode)
{
    const Case& c = GetParam();
    for (const Step& step : c.steps)
        perform(step);

    EXPECT_EQ(s.lineMode, c.modeOn ? 1 : 0);
    EXPECT_EQ(f.Command5.bold(), c.modeOn);
    for (const OptionButton* option : f.Option2)
        EXPECT_EQ(option->enabled(), c.modeOn);
    EXPECT_EQ(s.lineSlot, c.currentSlot);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(::testing::Message() << "slot " << k + 1);
        const Slot& want = c.slots[static_cast<std::size_t>(k)];
        const LineOverlay& line = f.Line4(k);
        EXPECT_EQ(f.Check1(k).ticked(), want.ticked);
        // Lines are put out of view by position and not by hiding them, so an unused one must
        // still report itself visible.
        EXPECT_TRUE(line.visible());
        // For a line out of view only x is checked; its y values and colour are left open. The
        // continue also keeps the code below from reading an empty optional.
        if (!want.shown) {
            EXPECT_EQ(line.x1(), 1000);
            EXPECT_EQ(line.x2(), 1000);
            continue;
        }
        // Exact comparison works because the coordinates in the cases are small whole numbers,
        // which a float holds without rounding.
        EXPECT_EQ(line.x1(), want.shown->x1);
        EXPECT_EQ(line.y1(), want.shown->y1);
        EXPECT_EQ(line.x2(), want.shown->x2);
        EXPECT_EQ(line.y2(), want.shown->y2);
        EXPECT_EQ(line.colour(), want.colour);
    }
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation, or GoogleTest refuses it.
INSTANTIATE_TEST_SUITE_P(Sequences, StraightLinesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

class LineModeTest : public WindowTest {};

TEST_F(LineModeTest, SwitchingItOnEndsTheMemoModeAndOffLeavesBothOff)
{
    // Puts the window into memo mode with a tool chosen first, so that the checks after the
    // Command5 click have something to see undone.
    f.Command3.click();
    f.Option1(WideEraser).click();
    f.Command5.click();
    EXPECT_EQ(s.memoMode, 0);
    EXPECT_FALSE(f.Command3.bold());
    EXPECT_FALSE(f.Shape1.visible());
    for (const OptionButton* choice : f.Option1)
        EXPECT_FALSE(choice->enabled());
    EXPECT_TRUE(f.Option2(LineRed).selected());
    EXPECT_EQ(s.lineColor, 12);

    // The second click must not bring the memo mode back, although it was on before the line mode
    // replaced it.
    f.Command5.click();
    EXPECT_EQ(s.lineMode, 0);
    EXPECT_EQ(s.memoMode, 0);
    EXPECT_FALSE(f.Command5.bold());
}
