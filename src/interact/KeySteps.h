// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "figure/FigureState.h"
#include "interact/PointerRules.h"
#include "platform/canvas/CanvasKey.h"

struct Form1;

// The figure from the keyboard while the canvas has the focus, in the figure mode only:
// p, a, b and r pick P, A, B or the radius handle; Right and Up turn the picked point
// counterclockwise by a degree, Left and Down clockwise, or grow and shrink the radius by a
// pixel, within its limits; Shift makes it ten. Each step is one movement of a drag: a press
// on what is picked, one movement to its new place, a release, through the pointer handlers.
// Says whether the key was taken.
bool gamen_KeyDown(Form1& f, CanvasKey key, bool shift);
// The way an arrow steps: 1 for Right and Up, -1 for Left and Down; 0 for a key that picks.
int stepDirection(CanvasKey key);
// Where a step moves the pointer: onto the target's place a degree further round (ten with
// Shift), counterclockwise for `direction` 1, or the handle's corner a pixel further out or in
// (ten); nothing where the radius is at its limit.
std::optional<PointerPosition> keyStepPlace(const FigureState& s, std::int16_t target,
                                            int direction, bool shift);
// Where a press grabs the target: on the point, or on the handle's corner.
PointerPosition grabPlace(const FigureState& s, std::int16_t target);
// Taking the focus picks P; an orange ring shows the pick while the canvas keeps the focus.
void gamen_Focus(Form1& f, CanvasFocus change);
// Keeps the ring on the pick, wherever a pointer or a layout has moved it.
void placeFocusRing(Form1& f);
// After a change of mode or a reset, which the keys follow: the ring shown or hidden with them,
// and what the canvas tells of them.
void followTheMode(Form1& f);
