// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/MemoPen.h"

#include <array>

#include "figure/Form1.h"
#include "tools/PressInProgress.h"

namespace {

// Draws freehand strokes into the canvas image, an eraser stroke being a white line.
// Command3_Click switches the mode, Option1_Click stores colour and width, and memoPenMove draws
// with them between memoPenDown and memoPenUp. Those three never look at memoMode, so the caller
// decides when they apply.
struct PenChoice {
    int colour;
    int width;
    bool eraser;
};

// The lower row is thin, the upper row bold; the eraser is the pen in the background colour.
constexpr std::array<PenChoice, 8> kChoices = {{
    {palette::red, 3, false}, {palette::green, 3, false}, {palette::blue, 3, false},
    {palette::white, 15, true},
    {palette::red, 6, false}, {palette::green, 6, false}, {palette::blue, 6, false},
    {palette::white, 20, true},
}};

}  // namespace

void Command3_Click(Form1& f)
{
    FigureState& s = f.state;
    // A press still under way ends first, so a half-drawn line cannot carry over into the new
    // mode.
    endPressInProgress(f);
    if (s.memoMode == 0) {
        for (OptionButton* choice : f.Option1)
            choice->setEnabled(true);
        for (OptionButton* colour : f.Option2)
            colour->setEnabled(false);
        f.Option1(NarrowRed).select();
        s.memoMode = 1;
        f.Command3.setBold(true);
        f.Command5.setBold(false);
    } else {
        for (OptionButton* choice : f.Option1)
            choice->setEnabled(false);
        s.memoMode = 0;
        f.Command3.setBold(false);
        f.Shape1.setVisible(false);
    }
    s.lineMode = 0;
}

void Option1_Click(Form1& f, int choice)
{
    if (choice < 0 || choice >= static_cast<int>(kChoices.size()))
        return;
    const PenChoice& pen = kChoices[static_cast<std::size_t>(choice)];
    // Hidden first, so that going from eraser to pen clears it; choice 7 shows it again, 20 wide.
    f.Shape1.setVisible(false);
    f.state.penColor = pen.colour;
    f.penWidth = pen.width;
    if (pen.eraser) {
        f.Shape1.setVisible(true);
        f.Shape1.setWidth(static_cast<float>(pen.width));
    }
}

void memoPenDown(Form1& f) { f.state.penDown = 1; }

void memoPenMove(Form1& f, float x, float y)
{
    FigureState& s = f.state;
    if (s.penDown != 1)
        return;
    f.gamen.setDrawWidth(f.penWidth);
    // lastX and lastY are not advanced here; unless the caller does so, the segments fan out from
    // one point.
    f.gamen.line(s.lastX, s.lastY, x, y, static_cast<int>(s.penColor));
}

void memoPenUp(Form1& f)
{
    if (f.state.penDown == 1)
        f.state.penDown = 0;
}
