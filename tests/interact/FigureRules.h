// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that the overlays hanging on a point sit where the point, marker and letter rules put
// them, and that the readouts are the ones the painter's choice of side asks for.
#include <gtest/gtest.h>

#include <string>

#include "figure/Form1.h"
#include "figure/Geometry.h"
#include "figure/Readout.h"
#include "render/AngleMarks.h"

namespace figure_rules {

inline float single(double v) { return static_cast<float>(v); }

inline void expectStart(const LineOverlay& line, Point at, const char* name)
{
    EXPECT_EQ(line.x1(), single(at.x)) << name;
    EXPECT_EQ(line.y1(), single(at.y)) << name;
}

inline void expectEnd(const LineOverlay& line, Point at, const char* name)
{
    EXPECT_EQ(line.x2(), single(at.x)) << name;
    EXPECT_EQ(line.y2(), single(at.y)) << name;
}

inline void expectCorner(float left, float top, Point corner, const char* name)
{
    EXPECT_EQ(left, single(corner.x)) << name;
    EXPECT_EQ(top, single(corner.y)) << name;
}

inline void expectLetter(const LabelOverlay& letter, const FigureState& s, double angle,
                         double gap, const char* name)
{
    const Point corner = letterCorner(s, angle, s.radius + gap);
    expectCorner(letter.left(), letter.top(), corner, name);
}

inline void expectMarker(const ShapeOverlay& dot, Point at, const char* name)
{
    expectCorner(dot.left(), dot.top(), markerCorner(at), name);
}

inline void expectOnCircle(Point stored, const FigureState& s, double angle, const char* name)
{
    const Point rule = pointAt(s, angle, s.radius);
    EXPECT_EQ(stored.x, rule.x) << name;
    EXPECT_EQ(stored.y, rule.y) << name;
}

inline void expectPFollows(const Form1& f)
{
    const FigureState& s = f.state;
    expectOnCircle(pointP(s), s, s.angP, "P");
    expectStart(f.Line1(ChordPA), pointP(s), "chord PA");
    expectStart(f.Line1(ChordPB), pointP(s), "chord PB");
    expectStart(f.Line1(DiameterPC), pointP(s), "diameter");
    expectEnd(f.Line1(DiameterPC), pointAt(s, s.angP + 180, s.radius), "diameter");
    expectLetter(f.Label2(LetterP), s, s.angP, kLetterGapP, "letter P");
    expectLetter(f.Label2(LetterC), s, s.angP + 180, kLetterGap, "letter C");
    if (f.Check6.ticked() && !f.Check7.ticked())
        expectMarker(f.Shape4, pointP(s), "marker P");
}

// A or B, and the overlays that hang on it: its radius from O, its chord from P, its letter
// and its marker.
struct ChordEnd {
    std::string name;
    Point (*point)(const FigureState&);
    double FigureState::*angle;
    int radiusLine, chordLine, letter, marker;
};

inline void expectEndFollows(const Form1& f, const ChordEnd& end)
{
    const FigureState& s = f.state;
    const Point at = end.point(s);
    expectOnCircle(at, s, s.*end.angle, end.name.c_str());
    expectEnd(f.Line1(end.radiusLine), at, ("radius O" + end.name).c_str());
    expectEnd(f.Line1(end.chordLine), at, ("chord P" + end.name).c_str());
    expectLetter(f.Label2(end.letter), s, s.*end.angle, kLetterGap,
                 ("letter " + end.name).c_str());
    if (!f.Check7.ticked() && !f.Check8.ticked())
        expectMarker(f.Shape6(end.marker), at, ("marker " + end.name).c_str());
}

inline void expectAFollows(const Form1& f)
{
    expectEndFollows(f, {"A", pointA, &FigureState::angA, 0, 3, 1, 0});
}

inline void expectBFollows(const Form1& f)
{
    expectEndFollows(f, {"B", pointB, &FigureState::angB, 1, 4, 2, 1});
}

inline void expectFollows(const Form1& f, std::int16_t target)
{
    switch (target) {
    case drag::pointP:
        return expectPFollows(f);
    case drag::pointA:
        return expectAFollows(f);
    case drag::pointB:
        return expectBFollows(f);
    default:
        FAIL() << "no point to follow: " << target;
    }
}

// What a layout places: the three points, the markers of O, A and B, the letters Ａ, Ｂ and Ｃ
// and the diameter. The radii, the chords and P's letter and marker wait for their boxes.
inline void expectLaidOut(const Form1& f)
{
    const FigureState& s = f.state;
    expectOnCircle(pointP(s), s, s.angP, "P");
    expectOnCircle(pointA(s), s, s.angA, "A");
    expectOnCircle(pointB(s), s, s.angB, "B");
    expectMarker(f.Shape5, centreO(s), "marker O");
    expectMarker(f.Shape6(MarkerA), pointA(s), "marker A");
    expectMarker(f.Shape6(MarkerB), pointB(s), "marker B");
    expectLetter(f.Label2(LetterA), s, s.angA, kLetterGap, "letter A");
    expectLetter(f.Label2(LetterB), s, s.angB, kLetterGap, "letter B");
    expectLetter(f.Label2(LetterC), s, s.angP + 180, kLetterGap, "letter C");
    expectStart(f.Line1(DiameterPC), pointP(s), "diameter");
    expectEnd(f.Line1(DiameterPC), pointAt(s, s.angP + 180, s.radius), "diameter");
}

// The last readout of a repaint is measured on the side the painter filled.
inline void expectReadoutAsPainted(const Form1& f)
{
    const FigureState& s = f.state;
    const int central =
        planAngleMarks(s).pOutsideArc ? centralFromAtoB(s) : centralFromBtoA(s);
    EXPECT_EQ(f.Label5(CentralAngle).caption(), std::to_string(central));
    EXPECT_EQ(f.Label5(InscribedAngle).caption(), inscribedText(central));
}

}  // namespace figure_rules
