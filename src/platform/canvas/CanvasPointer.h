// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// What the canvas tells of the pointer: the button (1 left, 2 right, 4 middle) and the position
// in canvas pixels, fractional.
using PointerHandler = std::function<void(int button, float x, float y)>;
