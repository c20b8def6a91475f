// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Form1.h"
#include "figure/Procedures.h"
#include "tools/Grid.h"
#include "tools/PressInProgress.h"

// Ends the tools' modes, puts the state record back to its starting values and has LayoutFigure
// redraw from them. That call must stay last, since it reads the centre, radius, handle and angles
// set just before it.
void ResetFigure(Form1& f)
{
    FigureState& s = f.state;
    f.Shape1.setVisible(false);
    gridReset(f);
    for (OptionButton* option : f.Option1)
        option->setEnabled(false);
    for (OptionButton* option : f.Option2)
        option->setEnabled(false);
    for (CheckBox* slot : f.Check1)
        slot->setValue(0);
    f.Command3.setBold(false);
    f.Command5.setBold(false);

    // A press held on the canvas while the reset came by keyboard ends here too.
    endPressInProgress(f);
    s.memoMode = 0;
    s.lineMode = 0;
    s.lineSlot = 0;
    s.dragTarget = drag::nothing;
    s.gridOn = 0;
    s.traceCount = 0;

    s.ox = 425;
    s.oy = 325;
    s.radius = 250;
    // The handle's corner sits at the upper right of the circle's bounding square: (425 + 250, 325
    // - 250) = (675, 75).
    s.handleX = static_cast<float>(s.ox + s.radius);
    s.handleY = static_cast<float>(s.oy - s.radius);
    s.angP = 110;
    s.angA = 220;
    s.angB = 320;
    s.turnsA = 0;
    s.turnsB = 0;
    LayoutFigure(f);
}
