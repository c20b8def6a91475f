// SPDX-License-Identifier: GPL-3.0-or-later
#include "interact/PointerHandlers.h"

#include "figure/Form1.h"
#include "figure/Procedures.h"
#include "interact/Drags.h"
#include "interact/PointerRules.h"
#include "tools/MemoPen.h"
#include "tools/StraightLines.h"

namespace {

// Routes canvas presses, movements and releases to the mode in force. In the figure mode a press
// stores what it grabbed in dragTarget, movements drag that target, and a release lets go of it;
// the memo and line modes pass the events to their tools. Down and move record the pointer
// position last, so the tools run while the state still holds the previous one.
void remember(FigureState& s, float x, float y)
{
    s.lastX = x;
    s.lastY = y;
}

}  // namespace

void gamen_MouseDown(Form1& f, int button, float x, float y)
{
    FigureState& s = f.state;
    if (button == 1) {
        if (figureMode(s)) {
            s.dragTarget = drag::nothing;
            s.dragTarget = hitTest(s, x, y);
        }
        if (s.memoMode == 1)
            memoPenDown(f);
        if (s.lineMode == 1)
            straightLineDown(f, x, y);
    }
    // The clear also wipes the angle marks, so they are painted again; this happens whatever the
    // mode.
    if (button == 2) {
        f.gamen.clear();
        DrawAngleMarks(f);
    }
    remember(s, x, y);
}

void gamen_MouseMove(Form1& f, int /*buttons*/, float x, float y)
{
    FigureState& s = f.state;
    f.Shape1.setCorner(x - f.Shape1.width() / 2, y - f.Shape1.height() / 2);
    if (figureMode(s)) {
        const double angle = pointerAngle(s, x, y);
        // The target is not tested again here, so a point stays grabbed even when the pointer
        // passes over another.
        switch (s.dragTarget) {
        case drag::pointP:
            dragP(f, angle);
            break;
        case drag::pointA:
            dragA(f, angle);
            break;
        case drag::pointB:
            dragB(f, angle);
            break;
        case drag::handle:
            dragHandle(f, x);
            break;
        default:
            break;
        }
    } else if (s.memoMode == 1) {
        memoPenMove(f, x, y);
    } else if (s.lineMode == 1) {
        straightLineMove(f, x, y);
    }
    remember(s, x, y);
}

void gamen_MouseUp(Form1& f, int /*button*/, float x, float y)
{
    FigureState& s = f.state;
    if (figureMode(s)) {
        s.dragTarget = drag::nothing;
    } else if (s.memoMode == 1) {
        memoPenUp(f);
    } else if (s.lineMode == 1) {
        straightLineUp(f, x, y);
    }
}
