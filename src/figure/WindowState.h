// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "figure/FigureState.h"
#include "platform/Colour.h"

struct CanvasContents;

// What one control shows of the lesson.
struct ControlState {
    bool enabled = true;
    bool visible = true;
    int value = 0;  // a box's tick, a button's bold
    std::string caption;
    bool operator==(const ControlState&) const = default;
};

// Where one overlay stands: a line's ends and colour, a shape's or a label's box.
struct OverlayState {
    bool visible = true;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour = 0;
    bool operator==(const OverlayState&) const = default;
};

// The lesson as the window shows it: the figure, the display boxes and readouts, the straight
// lines and their boxes, the traces, the grid and "nonClear", the overlays that show them and
// the canvas's contents. The tools are no part of it (the memo and straight-line modes, the
// pens and line colours, the eraser's outline, a press in progress), nor are the keys' pick,
// its ring and the pupil's name.
struct WindowState {
    FigureState figure;  // its fields of the lesson count
    std::vector<ControlState> controls;
    std::vector<OverlayState> overlays;
    std::shared_ptr<const CanvasContents> canvas;
};

// Sets the lesson's fields of `to` to those of `from`; the rest is the tools' and the pointer's.
void copyLessonFields(const FigureState& from, FigureState& to);
bool sameWindow(const WindowState& a, const WindowState& b);
// The bytes `state` holds that are not among `counted` yet; they are now.
std::size_t uncountedBytes(const WindowState& state, std::unordered_set<const void*>& counted);
