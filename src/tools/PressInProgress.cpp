// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PressInProgress.h"

#include "figure/Form1.h"
#include "figure/Placement.h"

// Parks the current slot's line while lineDrawing still marks it as unfinished, then clears the
// pen, line and drag state.
void endPressInProgress(Form1& f)
{
    FigureState& s = f.state;
    const int slot = static_cast<int>(s.lineSlot) - 1;
    if (s.lineDrawing == 1 && f.Line4.has(slot))
        parkLine(f.Line4(slot), parking::straightLines);
    s.penDown = 0;
    s.lineDrawing = 0;
    s.dragTarget = drag::nothing;
}
