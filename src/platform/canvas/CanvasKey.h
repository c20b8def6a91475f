// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// A key pressed while the canvas has the focus, as the canvas reports it: the letters
// whatever the case, the arrows of either block.
enum class CanvasKey { P, A, B, R, Left, Right, Up, Down };
// Says whether the key was taken; one not taken goes on to the window.
using KeyHandler = std::function<bool(CanvasKey key, bool shift)>;

// How the canvas came by the focus or lost it. It comes back when its window is activated
// again or a popup or dialog closes; it is taken otherwise (Tab, the program).
enum class CanvasFocus { Taken, Returned, Lost };
using FocusHandler = std::function<void(CanvasFocus change)>;
