// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "figure/FigureState.h"

// The direction of the pointer from O in degrees, 0 up to 360; the pointer on O gives 90.
// Radians become degrees with 3.14, as everywhere in the figure.
double pointerAngle(const FigureState& s, float x, float y);

// What a left press at (x, y) grabs: P, A, B or the radius handle, the later test winning.
std::int16_t hitTest(const FigureState& s, float x, float y);
