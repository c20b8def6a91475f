// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "figure/FigureState.h"

// The central readout in whole degrees, measured counterclockwise from A to B (0..359) or
// from B to A (1..360). Both angles are cut to whole degrees before the difference is taken;
// where they share a whole degree without being equal, the readout is 0 or 360 as the short
// or the long way round, so that a point dragged slowly past the other never jumps to 360.
int centralFromAtoB(const FigureState& s);
int centralFromBtoA(const FigureState& s);

// The inscribed readout: half the central one (0..360) in its shortest decimal form ("50", "25.5"),
// with the decimal separator of the user's locale.
std::string inscribedText(int central);
