// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/StraightLines.h"

#include <array>

#include "figure/Form1.h"
#include "figure/Placement.h"
#include "tools/PressInProgress.h"

namespace {

// Draws straight lines as rubber bands: a press picks up the current slot's overlay, moves stretch
// it, and the release ticks the slot's box. The boxes record which slots are taken, and lineSlot,
// counted from 1, is worked out from them again after each line.
constexpr std::array<int, 4> kColours = {palette::red, palette::green, palette::blue,
                                          palette::black};

// The lowest slot whose box is unticked, 1-based; 0 when all five are taken.
double lowestFreeSlot(const Form1& f)
{
    for (int i = 0; i < f.Check1.count(); ++i) {
        if (!f.Check1(i).ticked())
            return i + 1;
    }
    return 0;
}

// The line being drawn, where a slot is current.
LineOverlay* currentLine(Form1& f)
{
    // Slot 3 is Line4(2); with no slot free, 0 becomes -1, which is no index.
    const int index = static_cast<int>(f.state.lineSlot) - 1;
    return f.Line4.has(index) ? &f.Line4(index) : nullptr;
}

}  // namespace

void Command5_Click(Form1& f)
{
    FigureState& s = f.state;
    endPressInProgress(f);
    if (s.lineMode != 0) {
        for (OptionButton* colour : f.Option2)
            colour->setEnabled(false);
        s.lineMode = 0;
        f.Command5.setBold(false);
        return;
    }
    // Looked up before any control changes, so with all five boxes ticked the click leaves the
    // mode off.
    s.lineSlot = lowestFreeSlot(f);
    if (s.lineSlot == 0)
        return;
    for (OptionButton* colour : f.Option2)
        colour->setEnabled(true);
    for (OptionButton* choice : f.Option1)
        choice->setEnabled(false);
    f.Option2(LineRed).select();
    s.lineMode = 1;
    f.Command5.setBold(true);
    f.Command3.setBold(false);
    f.Shape1.setVisible(false);
    s.memoMode = 0;
}

void Option2_Click(Form1& f, int colour)
{
    f.Shape1.setVisible(false);
    if (colour >= 0 && colour < static_cast<int>(kColours.size()))
        f.state.lineColor = kColours[static_cast<std::size_t>(colour)];
}

void Check1_Click(Form1& f, int slot)
{
    if (!f.Check1.has(slot) || f.Check1(slot).ticked())
        return;
    parkLine(f.Line4(slot), parking::straightLines);
    f.Check1(slot).setValue(0);
}

void straightLineDown(Form1& f, float x, float y)
{
    LineOverlay* line = currentLine(f);
    if (!line)
        return;
    f.state.lineDrawing = 1;
    line->setColour(paletteColour(static_cast<int>(f.state.lineColor)));
    // Both ends start at the press point; moves then shift only the second.
    line->setEnds(x, y, x, y);
}

void straightLineMove(Form1& f, float x, float y)
{
    LineOverlay* line = currentLine(f);
    if (f.state.lineDrawing == 1 && line)
        line->setEnd(x, y);
}

void straightLineUp(Form1& f, float x, float y)
{
    FigureState& s = f.state;
    LineOverlay* line = currentLine(f);
    if (s.lineDrawing != 1 || !line)
        return;
    line->setEnd(x, y);
    // Ticked before the next lookup, which would otherwise find this same slot again.
    f.Check1(static_cast<int>(s.lineSlot) - 1).setValue(1);
    // Cleared before the mode can end below, because endPressInProgress hides a line still being
    // drawn.
    s.lineDrawing = 0;
    s.lineSlot = lowestFreeSlot(f);
    if (s.lineSlot == 0)
        Command5_Click(f);
}

void followTheSlots(Form1& f)
{
    FigureState& s = f.state;
    if (s.lineMode == 0)
        return;
    s.lineSlot = lowestFreeSlot(f);
    // The mode is on here, so this toggle switches it off.
    if (s.lineSlot == 0)
        Command5_Click(f);
}
