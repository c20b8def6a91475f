// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Form1.h"
#include "figure/Placement.h"
#include "figure/Procedures.h"

namespace {

void placeCircleOutline(Form1& f)
{
    const FigureState& s = f.state;
    // In one change: each property set on its own would have the canvas repaint the rim of a
    // circle between the old and the new one as well.
    f.Shape2.setBounds(static_cast<float>(s.ox - s.radius), static_cast<float>(s.oy - s.radius),
                       2 * s.radius, 2 * s.radius);
}

}  // namespace

void LayoutFigure(Form1& f)
{
    FigureState& s = f.state;
    f.gamen.clear();

    // The stored coordinates come first because pointP, pointA and pointB, used for the markers
    // and the diameter below, read them and do not work from the angles.
    const Point p = pointAt(s, s.angP, s.radius);
    s.px = p.x;
    s.py = p.y;
    const Point a = pointAt(s, s.angA, s.radius);
    s.ax = a.x;
    s.ay = a.y;
    const Point b = pointAt(s, s.angB, s.radius);
    s.bx = b.x;
    s.by = b.y;

    f.Check5.setValue(0);
    f.Check6.setValue(0);
    f.Check8.setValue(0);

    // P's marker and letter are hidden without being placed; Check6_Click places both when it
    // shows them.
    f.Shape4.setVisible(false);
    f.Label2(LetterP).setVisible(false);
    placeMarker(f.Shape5, centreO(s));
    placeMarker(f.Shape6(MarkerA), pointA(s));
    placeMarker(f.Shape6(MarkerB), pointB(s));

    f.Check7.setEnabled(false);
    f.Check2(InscribedAngle).setEnabled(false);
    f.Check2(CentralAngle).setEnabled(false);

    placeCircleOutline(f);
    f.Shape3.setCorner(s.handleX, s.handleY);

    placeLetter(f.Label2(LetterA), s, s.angA, s.radius + kLetterGap);
    placeLetter(f.Label2(LetterB), s, s.angB, s.radius + kLetterGap);
    placeLetter(f.Label2(LetterC), s, s.angP + 180, s.radius + kLetterGap);
    // O's letter has a fixed offset instead of an angle: with O at (425, 325) its corner is (372,
    // 305).
    f.Label2(LetterO).setCorner(static_cast<float>(s.ox - 53), static_cast<float>(s.oy - 20));

    placeLine(f.Line1(DiameterPC), pointP(s), pointC(s));

    for (LineOverlay* straight : f.Line4)
        parkLine(*straight, parking::straightLines);
    for (FigureLine line : {RadiusOA, RadiusOB, ChordPA, ChordPB})
        f.Line1(line).setVisible(false);
    // The diameter, its letter and the box "補助線" always agree.
    f.Line1(DiameterPC).setVisible(f.Check4.ticked());

    for (LineOverlay* trace : f.Line5)
        parkLine(*trace, parking::traces);
    for (LabelOverlay* trace : f.Label3)
        parkLabel(*trace, parking::traceLabelsAtLayout);

    ReadoutFromAtoB(f);
    DrawAngleMarks(f);
}
