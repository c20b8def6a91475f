// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// The handle keeps the radius strictly between these, in pixels.
inline constexpr float kMinRadius = 75, kMaxRadius = 275;

// One movement of a drag in the figure mode, the pointer at `angle` degrees from O.
void dragP(Form1& f, double angle);
void dragA(Form1& f, double angle);
void dragB(Form1& f, double angle);
// One movement of the radius handle; only the pointer's x matters.
void dragHandle(Form1& f, float x);
