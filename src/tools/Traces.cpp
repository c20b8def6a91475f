// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Traces.h"

#include <cmath>

#include "figure/Form1.h"
#include "figure/Placement.h"

namespace {

constexpr int kMaxTraces = 5;
constexpr double kTraceLetterGap = 17;

void leaveTrace(Form1& f)
{
    FigureState& s = f.state;
    if (s.traceCount < 0 || s.traceCount >= kMaxTraces)
        return;
    const int n = s.traceCount;
    placeLine(f.Line5(2 * n), pointP(s), pointA(s));
    placeLine(f.Line5(2 * n + 1), pointP(s), pointB(s));
    LabelOverlay& letter = f.Label3(n);
    placeLetter(letter, s, s.angP, s.radius + kTraceLetterGap);
    // The second label follows the letter, 16 to the right and 16 down.
    f.Label3(n + kMaxTraces).setCorner(letter.left() + 16, letter.top() + 16);
    s.traceCount = static_cast<std::int16_t>(n + 1);
}

void eraseNewestTrace(Form1& f)
{
    FigureState& s = f.state;
    if (s.traceCount <= 0 || s.traceCount > kMaxTraces)
        return;
    const int n = s.traceCount - 1;
    parkLine(f.Line5(2 * n), parking::traces);
    parkLine(f.Line5(2 * n + 1), parking::traces);
    parkLabel(f.Label3(n), parking::traces);
    parkLabel(f.Label3(n + kMaxTraces), parking::traces);
    s.traceCount = static_cast<std::int16_t>(n);
}

}  // namespace

void Command7_Click(Form1& f, int index)
{
    if (index == 0)
        leaveTrace(f);
    else
        eraseNewestTrace(f);
}
