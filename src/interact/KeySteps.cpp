// SPDX-License-Identifier: GPL-3.0-or-later
#include "interact/KeySteps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "figure/Description.h"
#include "figure/Form1.h"
#include "interact/Drags.h"
#include "interact/PointerHandlers.h"
#include "interact/PointerRules.h"

namespace {

constexpr double kTurn = 1, kShiftTurn = 10;   // degrees
constexpr double kHair = 1e-3;                   // degrees
constexpr float kGrowth = 1, kShiftGrowth = 10;  // pixels

double angleOf(const FigureState& s, std::int16_t target)
{
    return target == drag::pointA ? s.angA : target == drag::pointB ? s.angB : s.angP;
}

// The radius a step asks for, kept strictly within the handle's limits; a step that cannot
// grow or shrink it leaves it.
float steppedRadius(float radius, float step)
{
    if (step > 0)
        return std::max(radius, std::min(radius + step, kMaxRadius - 1));
    return std::min(radius, std::max(radius + step, kMinRadius + 1));
}

void keyStep(Form1& f, int direction, bool shift)
{
    FigureState& s = f.state;
    const std::optional<PointerPosition> to = keyStepPlace(s, f.keyTarget, direction, shift);
    if (!to)
        return;
    const PointerPosition from = grabPlace(s, f.keyTarget);
    constexpr int leftButton = 1;
    gamen_MouseDown(f, leftButton, from.x, from.y);
    // Where another point's grab box covers the pick, the press grabs that one; the key means
    // the pick.
    s.dragTarget = f.keyTarget;
    gamen_MouseMove(f, leftButton, to->x, to->y);
    gamen_MouseUp(f, leftButton, to->x, to->y);
}

void pick(Form1& f, std::int16_t target)
{
    f.keyTarget = target;
    describeFigure(f);
}

// What a letter picks: P, A, B or the radius handle.
std::int16_t pickedBy(CanvasKey letter)
{
    switch (letter) {
    case CanvasKey::A:
        return drag::pointA;
    case CanvasKey::B:
        return drag::pointB;
    case CanvasKey::R:
        return drag::handle;
    case CanvasKey::P:
    default:  // an arrow steps and is never asked
        return drag::pointP;
    }
}

}  // namespace

std::optional<PointerPosition> keyStepPlace(const FigureState& s, std::int16_t target,
                                            int direction, bool shift)
{
    if (target == drag::handle) {
        const float step = static_cast<float>(direction) * (shift ? kShiftGrowth : kGrowth);
        const float radius = steppedRadius(s.radius, step);
        if (radius == s.radius)
            return std::nullopt;
        return PointerPosition{static_cast<float>(s.ox + radius),
                               static_cast<float>(s.oy - radius)};
    }
    // A step lands a hair above a whole degree; the next counts from the whole degree, so that
    // the hairs do not add up.
    const double angle = angleOf(s, target);
    const double whole = std::round(angle);
    const double from = std::fabs(angle - whole) < kHair ? whole : angle;
    const double turned = from + direction * (shift ? kShiftTurn : kTurn);
    return pointerAt(s, std::fmod(turned + 360, 360), s.radius);
}

bool gamen_KeyDown(Form1& f, CanvasKey key, bool shift)
{
    // Nothing while the canvas serves the memo or the lines, or while the pointer drags.
    if (!figureMode(f.state) || f.state.dragTarget != drag::nothing)
        return false;
    if (const int direction = stepDirection(key))
        keyStep(f, direction, shift);
    else
        pick(f, pickedBy(key));
    placeFocusRing(f);
    return true;
}

int stepDirection(CanvasKey key)
{
    switch (key) {
    case CanvasKey::Right:
    case CanvasKey::Up:
        return 1;
    case CanvasKey::Left:
    case CanvasKey::Down:
        return -1;
    case CanvasKey::P:
    case CanvasKey::A:
    case CanvasKey::B:
    case CanvasKey::R:
        break;
    }
    return 0;
}

void gamen_Focus(Form1& f, CanvasFocus change)
{
    f.keyFocus = change != CanvasFocus::Lost;
    if (change == CanvasFocus::Taken)
        f.keyTarget = drag::pointP;
    followTheMode(f);
}

void placeFocusRing(Form1& f)
{
    ShapeOverlay& ring = f.FocusRing;
    const bool shown = f.keyFocus && figureMode(f.state);
    if (shown) {
        PointerPosition centre = grabPlace(f.state, f.keyTarget);
        const ShapeOverlay& handle = f.Shape3;
        if (f.keyTarget == drag::handle)
            centre = {handle.left() + handle.width() / 2, handle.top() + handle.height() / 2};
        const float left = centre.x - ring.width() / 2, top = centre.y - ring.height() / 2;
        if (ring.left() != left || ring.top() != top)
            ring.setCorner(left, top);
    }
    ring.setVisible(shown);
}

void followTheMode(Form1& f)
{
    placeFocusRing(f);
    describeFigure(f);
}

PointerPosition grabPlace(const FigureState& s, std::int16_t target)
{
    const auto at = [](double x, double y) {
        return PointerPosition{static_cast<float>(x), static_cast<float>(y)};
    };
    switch (target) {
    case drag::pointA:
        return at(s.ax, s.ay);
    case drag::pointB:
        return at(s.bx, s.by);
    case drag::handle:
        return {s.handleX, s.handleY};
    default:
        return at(s.px, s.py);
    }
}
