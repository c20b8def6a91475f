// SPDX-License-Identifier: GPL-3.0-or-later
#include "interact/Drags.h"

#include <cmath>

#include "figure/Form1.h"
#include "figure/Placement.h"
#include "figure/Procedures.h"

namespace {

// Applies one pointer movement to the figure. Dragging a point stores its angle, recomputes its
// coordinates, moves the lines and letters attached to it, and only then refreshes the readouts
// and angle marks. A and B share followChordEnd but first settle their turn counts, which the
// readout adds to the angles. The radius handle changes only the radius and its own corner and
// leaves the rest to LayoutFigure.
void clearUnlessKept(Form1& f)
{
    if (!f.Check3.ticked())
        f.gamen.clear();
}

void repaintMarks(Form1& f)
{
    ReadoutFromAtoB(f);
    DrawAngleMarks(f);
}

bool markersOfAAndBShown(const Form1& f) { return !f.Check7.ticked() && !f.Check8.ticked(); }

// A or B, with the overlays that hang on it.
struct ChordEnd {
    double FigureState::*x;
    double FigureState::*y;
    FigureLine radius;
    FigureLine chord;
    FigureLetter letter;
    ChordEndMarker marker;
};
constexpr ChordEnd kEndA{&FigureState::ax, &FigureState::ay, RadiusOA, ChordPA, LetterA, MarkerA};
constexpr ChordEnd kEndB{&FigureState::bx, &FigureState::by, RadiusOB, ChordPB, LetterB, MarkerB};

// Moves A or B, already at its new angle, and everything that hangs on it, then repaints.
void followChordEnd(Form1& f, const ChordEnd& end, double angle)
{
    FigureState& s = f.state;
    const Point q = pointAt(s, angle, s.radius);
    s.*end.x = q.x;
    s.*end.y = q.y;
    placeLineEnd(f.Line1(end.radius), q);
    placeLineEnd(f.Line1(end.chord), q);
    placeLetter(f.Label2(end.letter), s, angle, s.radius + kLetterGap);
    // The wipe has to come before repaintMarks, or it would take the new marks away with the old.
    clearUnlessKept(f);
    if (markersOfAAndBShown(f))
        placeMarker(f.Shape6(end.marker), q);
    repaintMarks(f);
}

}  // namespace

void dragP(Form1& f, double angle)
{
    FigureState& s = f.state;
    s.angP = angle;
    const Point p = pointAt(s, s.angP, s.radius);
    s.px = p.x;
    s.py = p.y;
    placeLineStart(f.Line1(ChordPA), p);
    placeLineStart(f.Line1(ChordPB), p);
    placeLine(f.Line1(DiameterPC), p, pointC(s));
    placeLetter(f.Label2(LetterP), s, s.angP, s.radius + kLetterGapP);
    placeLetter(f.Label2(LetterC), s, s.angP + 180, s.radius + kLetterGap);
    clearUnlessKept(f);
    if (f.Check6.ticked() && !f.Check7.ticked())
        placeMarker(f.Shape4, p);
    repaintMarks(f);
}

void dragA(Form1& f, double angle)
{
    FigureState& s = f.state;
    const double old = s.angA;
    // A jump from below 45 to above 315 means A went clockwise through 0: from 10 to 350 the count
    // becomes -1 and A unwraps to -10. The count returns to 0 once A's angle is below B's.
    if (old < 45 && angle > 315 && s.turnsA == 0)
        s.turnsA = -1;
    s.angA = angle;
    if (s.turnsA == -1 && s.angA < s.angB)
        s.turnsA = 0;
    followChordEnd(f, kEndA, s.angA);
}

void dragB(Form1& f, double angle)
{
    FigureState& s = f.state;
    const double old = s.angB;
    if (old < 45 && angle > 315)
        s.turnsB = 0;
    // Counterclockwise through 0, from 350 to 10, B unwraps to 370 as long as its angle does not
    // exceed A's.
    if (old > 315 && angle < 45)
        s.turnsB = 1;
    s.angB = angle;
    if (s.turnsB == 1 && s.angB > s.angA)
        s.turnsB = 0;
    const double unwrapped = s.angB + 360 * s.turnsB;
    if (unwrapped < s.angA - 360 || unwrapped > s.angA + 360)
        s.turnsB = 0;
    followChordEnd(f, kEndB, s.angB);
}

void dragHandle(Form1& f, float x)
{
    FigureState& s = f.state;
    const double reach = x - s.ox;
    // A movement beyond the limits is dropped, not clamped, so the handle stays at its last
    // accepted place; left of O the reach is negative and fails too.
    if (!(kMinRadius < reach && reach < kMaxRadius))
        return;
    s.handleX = x;
    s.radius = static_cast<float>(std::fabs(s.ox - s.handleX));
    s.handleY = static_cast<float>(s.oy - s.radius);
    LayoutFigure(f);
}
