// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Form1.h"
#include "figure/Procedures.h"
#include "render/AngleMarks.h"

namespace {

constexpr float kWedgeRadius = 30;

void drawSegment(Canvas& canvas, Point from, Point to, int colour)
{
    canvas.line(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x),
                static_cast<float>(to.y), colour);
}

void drawCircle(Canvas& canvas, Point centre, float radius, int colour)
{
    canvas.circle(static_cast<float>(centre.x), static_cast<float>(centre.y), radius, colour);
}

// Outline the disc, fill the sector of it that holds the seed while asked, and leave the
// outline white.
void fillSector(Canvas& canvas, Point centre, float radius, int boundary, int fill, bool filled,
                int seedX, int seedY)
{
    drawCircle(canvas, centre, radius, boundary);
    canvas.setFillSolid(true);
    canvas.setFillColour(fill);
    if (filled)
        canvas.floodFill(seedX, seedY, boundary);
    canvas.setFillSolid(false);
    drawCircle(canvas, centre, radius, palette::white);
}

// The whole sector in the band's colour, then all of it inside the band white again.
void paintBand(Canvas& canvas, const FigureState& s, const AngleMarkPlan& plan)
{
    const Point o = centreO(s);
    fillSector(canvas, o, s.radius - 1, plan.colourO, plan.bandColour, plan.seedsBandClear,
               plan.seedBandX, plan.seedBandY);
    fillSector(canvas, o, s.radius - 8, plan.colourO, palette::white, plan.seedsBandClear,
               plan.seedInnerX, plan.seedInnerY);
}

void paintWedgeAtO(Form1& f, const AngleMarkPlan& plan)
{
    Canvas& canvas = f.gamen;
    const FigureState& s = f.state;
    const Point o = centreO(s);
    drawCircle(canvas, o, kWedgeRadius, plan.colourO);
    canvas.setFillSolid(true);
    canvas.setFillColour(plan.colourO);
    if (f.Check8.ticked() && plan.seedOClear)
        canvas.floodFill(plan.seedOX, plan.seedOY, plan.colourO);
    canvas.setFillSolid(false);
    drawCircle(canvas, o, kWedgeRadius, palette::white);
    drawSegment(canvas, o, pointA(s), palette::white);
    drawSegment(canvas, o, pointB(s), palette::white);
}

void paintWedgeAtP(Form1& f, const AngleMarkPlan& plan)
{
    Canvas& canvas = f.gamen;
    const FigureState& s = f.state;
    const Point p = pointP(s);
    const Segment alongA = constructionLine(p, pointA(s));
    const Segment alongB = constructionLine(p, pointB(s));
    drawSegment(canvas, alongA.from, alongA.to, plan.colourP);
    drawSegment(canvas, alongB.from, alongB.to, plan.colourP);
    drawCircle(canvas, p, kWedgeRadius, plan.colourP);
    canvas.setFillSolid(true);
    canvas.setFillColour(plan.colourP);
    if (f.Check7.ticked() && plan.seedPClear)
        canvas.floodFill(plan.seedPX, plan.seedPY, plan.colourP);
    canvas.setFillSolid(false);
    drawCircle(canvas, p, kWedgeRadius, palette::white);
    drawSegment(canvas, alongA.from, alongA.to, palette::white);
    drawSegment(canvas, alongB.from, alongB.to, palette::white);
}

}  // namespace

// Each region is outlined one pixel wide, flood-filled from a seed inside it and outlined
// again in white, so that only the filled inside stays on the image. The canvas is not
// cleared here: callers clear first when they want a fresh picture.
void DrawAngleMarks(Form1& f)
{
    Canvas& canvas = f.gamen;
    const FigureState& s = f.state;
    // The marks start from the same drawing settings whatever the drawing before left, so that
    // the canvas knows the marks at O again the next time: every fill below chooses its colour.
    canvas.setDrawWidth(1);
    canvas.setFillSolid(false);
    canvas.setFillColour(palette::white);
    const AngleMarkPlan plan = planAngleMarks(s);
    if (plan.pOutsideArc)
        ReadoutFromAtoB(f);
    else
        ReadoutFromBtoA(f);

    const Canvas::Batch batch(canvas);
    // Everything at O, band included, depends on these alone: while only P moves, the canvas
    // lays it down again from memory.
    const double marksAtO[] = {s.ox, s.oy, s.radius, s.ax, s.ay, s.bx, s.by,
                               double(plan.colourO), double(plan.bandColour),
                               double(plan.seedOX), double(plan.seedOY), double(plan.seedOClear),
                               double(plan.seedBandX), double(plan.seedBandY),
                               double(plan.seedInnerX), double(plan.seedInnerY),
                               double(plan.seedsBandClear),
                               double(f.Check5.ticked()), double(f.Check8.ticked())};
    canvas.paintRemembered(marksAtO, [&] {
        drawSegment(canvas, centreO(s), pointA(s), plan.colourO);
        drawSegment(canvas, centreO(s), pointB(s), plan.colourO);
        if (f.Check5.ticked())
            paintBand(canvas, s, plan);
        paintWedgeAtO(f, plan);
    });
    if (!plan.pOnChordEnd)
        paintWedgeAtP(f, plan);
}
