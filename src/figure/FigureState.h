// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The window's one state record: the figure and the state of the tools acting on the canvas.
// Angles are degrees, counterclockwise on screen from the positive x direction; positions are
// canvas pixels. Single-precision and 16-bit fields are stored as the window keeps them.
struct FigureState {
    double ox = 0, oy = 0;   // centre O
    float radius = 0;
    double angP = 0, angA = 0, angB = 0;
    double px = 0, py = 0;   // derived from angP and radius
    double ax = 0, ay = 0;   // derived from angA and radius
    double bx = 0, by = 0;   // derived from angB and radius
    double turnsA = 0, turnsB = 0;  // whole turns added to angA, angB to unwrap them
    float handleX = 0, handleY = 0; // top-left corner of the radius handle

    std::int16_t dragTarget = 0;  // 0 nothing, 1 P, 2 A, 3 B, 4 the radius handle
    double memoMode = 0;
    double penDown = 0;
    double lineMode = 0;
    double lineDrawing = 0;
    double lineSlot = 0;    // 1-based slot of the next straight line; 0 none
    double penColor = 0;    // palette index
    double lineColor = 0;   // palette index
    double gridOn = 0;
    std::int16_t traceCount = 0;
    float lastX = 0, lastY = 0;
};

// Whether the canvas serves the figure: neither the memo nor the straight-line mode is on.
inline bool figureMode(const FigureState& s) { return s.memoMode == 0 && s.lineMode == 0; }

namespace drag {
inline constexpr std::int16_t nothing = 0;
inline constexpr std::int16_t pointP = 1;
inline constexpr std::int16_t pointA = 2;
inline constexpr std::int16_t pointB = 3;
inline constexpr std::int16_t handle = 4;
}  // namespace drag

// Whether the pointer is pressed on the canvas for a drag, a memo stroke or a straight line.
inline bool pressInProgress(const FigureState& s)
{
    return s.dragTarget != drag::nothing || s.penDown != 0 || s.lineDrawing != 0;
}
