// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Readout.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "figure/Description.h"
#include "figure/Form1.h"
#include "figure/Procedures.h"

namespace {

// |m| of the floored difference, in 0..359, or nothing where the floors meet within a degree.
int flooredArc(const FigureState& s)
{
    const double uA = s.angA + s.turnsA * 360;
    const double uB = s.angB + s.turnsB * 360;
    // The added turn keeps the difference from going negative when B's angle is below A's: floors
    // of 80 for A and 30 for B give 310, while 30 for A and 80 for B give 410, cut to 50.
    const double d = std::floor(uB) - std::floor(uA) + 360;
    return static_cast<int>(std::fabs(std::fmod(d, 360)));
}

bool sameWholeDegree(const FigureState& s)
{
    // Exactly equal angles are left to flooredArc, which gives 0 from A to B and so 360 from B to
    // A.
    return std::floor(s.angA) == std::floor(s.angB) && s.angA != s.angB;
}

void writeReadouts(Form1& f, int central)
{
    f.Label5(CentralAngle).setCaption(std::to_string(central));
    f.Label5(InscribedAngle).setCaption(inscribedText(central));
    describeFigure(f);
}

}  // namespace

int centralFromAtoB(const FigureState& s)
{
    // With A at 40.2 and B at 40.7 this gives 0, and centralFromBtoA gives 360.
    if (sameWholeDegree(s))
        return s.angA < s.angB ? 0 : 360;
    return flooredArc(s);
}

int centralFromBtoA(const FigureState& s)
{
    if (sameWholeDegree(s))
        return s.angB < s.angA ? 0 : 360;
    return 360 - flooredArc(s);
}

std::string inscribedText(int central)
{
    // Integer halving drops the half that an odd angle leaves: 51 gives 25, then the separator and
    // a 5.
    std::string text = std::to_string(central / 2);
    if (central % 2 != 0) {
        const std::lconv* conventions = std::localeconv();
        const char* separator = conventions && conventions->decimal_point
                && *conventions->decimal_point ? conventions->decimal_point : ".";
        text += separator;
        text += '5';
    }
    return text;
}

void ReadoutFromAtoB(Form1& f) { writeReadouts(f, centralFromAtoB(f.state)); }

void ReadoutFromBtoA(Form1& f) { writeReadouts(f, centralFromBtoA(f.state)); }
