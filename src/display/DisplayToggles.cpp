// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/DisplayToggles.h"

#include "figure/Description.h"
#include "figure/Form1.h"
#include "figure/Placement.h"
#include "figure/Procedures.h"

namespace {

void showMarkersOfAAndB(Form1& f)
{
    placeMarker(f.Shape6(0), pointA(f.state));
    placeMarker(f.Shape6(1), pointB(f.state));
    f.Shape6(0).setVisible(true);
    f.Shape6(1).setVisible(true);
}

void repaint(Form1& f)
{
    f.gamen.clear();
    DrawAngleMarks(f);
}

}  // namespace

void Check6_Click(Form1& f)
{
    const FigureState& s = f.state;
    if (f.Check6.ticked()) {
        f.Check7.setEnabled(true);
        f.Shape4.setVisible(true);
        placeMarker(f.Shape4, pointP(s));
        f.Label2(0).setVisible(true);
        placeLetter(f.Label2(0), s, s.angP, s.radius + kLetterGapP);
    } else {
        if (f.Check7.ticked())
            f.Check7.setValue(0);
        f.Check7.setEnabled(false);
        f.Shape4.setVisible(false);
        f.Label2(0).setVisible(false);
    }
    describeFigure(f);
}

void Check7_Click(Form1& f)
{
    const FigureState& s = f.state;
    if (f.Check7.ticked()) {
        f.Shape4.setVisible(false);
        f.Shape6(0).setVisible(false);
        f.Shape6(1).setVisible(false);
        f.Line1(3).setVisible(true);
        f.Line1(4).setVisible(true);
        placeLine(f.Line1(3), pointP(s), pointA(s));
        placeLine(f.Line1(4), pointP(s), pointB(s));
        f.Check2(1).setEnabled(true);
        DrawAngleMarks(f);
    } else {
        repaint(f);
        if (f.Check2(1).ticked())
            f.Check2(1).setValue(0);
        f.Check2(1).setEnabled(false);
        placeMarker(f.Shape4, pointP(s));
        f.Shape4.setVisible(true);
        if (!f.Check8.ticked())
            showMarkersOfAAndB(f);
        f.Line1(3).setVisible(false);
        f.Line1(4).setVisible(false);
    }
}

void Check8_Click(Form1& f)
{
    const FigureState& s = f.state;
    if (f.Check8.ticked()) {
        f.Shape5.setVisible(false);
        f.Shape6(0).setVisible(false);
        f.Shape6(1).setVisible(false);
        f.Line1(0).setVisible(true);
        f.Line1(1).setVisible(true);
        placeLine(f.Line1(0), centreO(s), pointA(s));
        placeLine(f.Line1(1), centreO(s), pointB(s));
        f.Check2(0).setEnabled(true);
        DrawAngleMarks(f);
    } else {
        repaint(f);
        if (f.Check2(0).ticked())
            f.Check2(0).setValue(0);
        f.Check2(0).setEnabled(false);
        f.Shape5.setVisible(true);
        if (!f.Check7.ticked())
            showMarkersOfAAndB(f);
        f.Line1(0).setVisible(false);
        f.Line1(1).setVisible(false);
    }
}

void Check2_Click(Form1& f, int i)
{
    if (!f.Check2.has(i))
        return;
    if (f.Check2(i).value() == 1) {
        f.Label5(i).setVisible(true);
        f.Label6(i).setVisible(true);
        DrawAngleMarks(f);
    } else {
        f.Label5(i).setVisible(false);
        f.Label6(i).setVisible(false);
    }
    describeFigure(f);
}

void Check5_Click(Form1& f) { repaint(f); }

void Check4_Click(Form1& f)
{
    const bool shown = f.Check4.ticked();
    f.Line1(2).setVisible(shown);
    f.Label2(4).setVisible(shown);
    describeFigure(f);
}
