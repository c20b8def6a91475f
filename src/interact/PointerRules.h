// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "figure/FigureState.h"

// The direction of the pointer from O in degrees, 0 up to 360; the pointer on O gives 90.
// Radians become degrees with 3.14, as everywhere in the figure.
double pointerAngle(const FigureState& s, float x, float y);

// A pointer position in canvas pixels, as the canvas reports it.
struct PointerPosition {
    float x = 0;
    float y = 0;
};

// Where the pointer lies `distance` from O when pointerAngle reads `angle` (0 up to 360): the
// inverse of pointerAngle, which is not the point rule's direction left of O and below it.
// Of the single-precision positions it picks one that reads the angle or a hair above, never
// below, so that a whole degree is not read as the degree before.
PointerPosition pointerAt(const FigureState& s, double angle, double distance);

// What a left press at (x, y) grabs: P, A, B or the radius handle, the later test winning.
std::int16_t hitTest(const FigureState& s, float x, float y);
