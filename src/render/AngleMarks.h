// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "figure/FigureState.h"
#include "figure/Geometry.h"

// Where and in which colours the angle marks of one figure are painted.
struct AngleMarkPlan {
    bool pOutsideArc = false;  // P strictly outside the counterclockwise arc from A to B
    double bisectorO = 0;      // degrees; the seeds at O lie along it or its opposite
    double bisectorP = 0;      // degrees; the seed at P lies along it or its opposite
    int colourO = 0;           // boundary and wedge colour at O
    int bandColour = 0;
    int colourP = 0;           // boundary and wedge colour at P
    int seedOX = 0, seedOY = 0;  // the wedge at O, 10 pixels out
    // The band's two fills start near the arc, where even a short arc leaves room between the
    // rays: the coloured one inside the band, the white one just inside the band's inner edge.
    int seedBandX = 0, seedBandY = 0;
    int seedInnerX = 0, seedInnerY = 0;
    int seedPX = 0, seedPY = 0;
    bool pOnChordEnd = false;  // P lies on A or on B: there is no angle at P to paint
    // Whether each seed lies clear inside the angle it stands for. A seed rounded onto a ray,
    // or past it, would fill the neighbouring region: such a fill is left out.
    bool seedOClear = false;
    bool seedPClear = false;
    // Both band seeds are clear: the coloured fill runs down to O, and only the white one
    // returns the inside of the sector, so neither runs without the other.
    bool seedsBandClear = false;
};

AngleMarkPlan planAngleMarks(const FigureState& s);

// A straight line through `through` in the direction of the chord to `towards`, long enough to
// cross the whole 30-pixel disc around `through` and short enough to stay near it.
struct Segment {
    Point from;
    Point to;
};
Segment constructionLine(Point through, Point towards);
