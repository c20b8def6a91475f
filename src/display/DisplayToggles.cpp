// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/DisplayToggles.h"

#include "figure/Description.h"
#include "figure/Form1.h"
#include "figure/Placement.h"
#include "figure/Procedures.h"

namespace {

// Shows and hides the parts of the figure as the check boxes change, placing points, letters and
// lines from the current state. The boxes form two chains, "点Ｐ" to "∠ＡＰＢ" to "円周角" and "∠ＡＯＢ" to
// "中心角": ticking one enables the next, and unticking it clears and disables the next. The chords
// and the radii share the markers of A and B, which stay hidden while either pair is shown.
void showMarkersOfAAndB(Form1& f)
{
    placeMarker(f.Shape6(MarkerA), pointA(f.state));
    placeMarker(f.Shape6(MarkerB), pointB(f.state));
    f.Shape6(MarkerA).setVisible(true);
    f.Shape6(MarkerB).setVisible(true);
}

// Clearing takes everything painted on the canvas with it, so the marks that remain have to be
// drawn again at once.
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
        f.Label2(LetterP).setVisible(true);
        placeLetter(f.Label2(LetterP), s, s.angP, s.radius + kLetterGapP);
    } else {
        // The chords cannot stay without P, so "∠ＡＰＢ" is cleared before it is disabled. P's marker
        // is hidden only after that, because the unticked branch of Check7_Click shows it.
        if (f.Check7.ticked())
            f.Check7.setValue(0);
        f.Check7.setEnabled(false);
        f.Shape4.setVisible(false);
        f.Label2(LetterP).setVisible(false);
    }
    // The description tells P's angle only while its letter is visible, so it is renewed after the
    // letter has changed.
    describeFigure(f);
}

void Check7_Click(Form1& f)
{
    const FigureState& s = f.state;
    if (f.Check7.ticked()) {
        f.Shape4.setVisible(false);
        f.Shape6(MarkerA).setVisible(false);
        f.Shape6(MarkerB).setVisible(false);
        f.Line1(ChordPA).setVisible(true);
        f.Line1(ChordPB).setVisible(true);
        placeLine(f.Line1(ChordPA), pointP(s), pointA(s));
        placeLine(f.Line1(ChordPB), pointP(s), pointB(s));
        f.Check2(InscribedAngle).setEnabled(true);
        DrawAngleMarks(f);
    } else {
        repaint(f);
        if (f.Check2(InscribedAngle).ticked())
            f.Check2(InscribedAngle).setValue(0);
        f.Check2(InscribedAngle).setEnabled(false);
        placeMarker(f.Shape4, pointP(s));
        f.Shape4.setVisible(true);
        // With "∠ＡＯＢ" still ticked the radii still end at A and B, so their markers stay hidden;
        // they return when the second of the two boxes is unticked. Check8_Click makes the mirror
        // test.
        if (!f.Check8.ticked())
            showMarkersOfAAndB(f);
        f.Line1(ChordPA).setVisible(false);
        f.Line1(ChordPB).setVisible(false);
    }
}

void Check8_Click(Form1& f)
{
    const FigureState& s = f.state;
    if (f.Check8.ticked()) {
        f.Shape5.setVisible(false);
        f.Shape6(MarkerA).setVisible(false);
        f.Shape6(MarkerB).setVisible(false);
        f.Line1(RadiusOA).setVisible(true);
        f.Line1(RadiusOB).setVisible(true);
        placeLine(f.Line1(RadiusOA), centreO(s), pointA(s));
        placeLine(f.Line1(RadiusOB), centreO(s), pointB(s));
        f.Check2(CentralAngle).setEnabled(true);
        DrawAngleMarks(f);
    } else {
        repaint(f);
        if (f.Check2(CentralAngle).ticked())
            f.Check2(CentralAngle).setValue(0);
        f.Check2(CentralAngle).setEnabled(false);
        f.Shape5.setVisible(true);
        if (!f.Check7.ticked())
            showMarkersOfAAndB(f);
        f.Line1(RadiusOA).setVisible(false);
        f.Line1(RadiusOB).setVisible(false);
    }
}

void Check2_Click(Form1& f, int i)
{
    // An index without a box is ignored. A valid one picks the same angle in Check2, Label5 and
    // Label6: 0 is the central angle, 1 the inscribed one.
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

// Ticking and unticking take the same path, a full repaint, so no branch is needed.
void Check5_Click(Form1& f) { repaint(f); }

void Check4_Click(Form1& f)
{
    const bool shown = f.Check4.ticked();
    // Only visibility changes here; the line and the letter must already be in place, as
    // LayoutFigure leaves them.
    f.Line1(DiameterPC).setVisible(shown);
    f.Label2(LetterC).setVisible(shown);
    describeFigure(f);
}
