// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/WindowState.h"

#include <tuple>

#include "platform/canvas/ContentsCompared.h"

namespace {

// The fields of the lesson; the rest of the record belongs to the tools and the pointer.
template <class State>
auto lessonFields(State& s)
{
    // A tuple of references: over a const record it serves comparison, over a mutable one
    // assignment. A field added here is at once both compared and restored; one left out is
    // neither.
    return std::tie(s.ox, s.oy, s.radius, s.angP, s.angA, s.angB, s.px, s.py, s.ax, s.ay, s.bx,
                    s.by, s.turnsA, s.turnsB, s.handleX, s.handleY, s.gridOn, s.traceCount);
}

}  // namespace

void copyLessonFields(const FigureState& from, FigureState& to)
{
    lessonFields(to) = lessonFields(from);
}

bool sameWindow(const WindowState& a, const WindowState& b)
{
    // The canvas comes last, so its contents are compared only when all else is equal. Both states
    // must hold a canvas.
    return lessonFields(a.figure) == lessonFields(b.figure) && a.controls == b.controls
        && a.overlays == b.overlays && sameContents(*a.canvas, *b.canvas);
}

std::size_t uncountedBytes(const WindowState& state, std::unordered_set<const void*>& counted)
{
    std::size_t bytes = 0;
    // insert reports true only for an address not met before, so a state shared by neighbouring
    // steps is counted once.
    if (counted.insert(&state).second) {
        bytes += sizeof state + state.controls.capacity() * sizeof(ControlState)
            + state.overlays.capacity() * sizeof(OverlayState);
        for (const ControlState& control : state.controls)
            bytes += control.caption.capacity();
    }
    // The canvas is tallied under its own entry, since different states may share one.
    return bytes + uncountedBytes(*state.canvas, counted);
}
