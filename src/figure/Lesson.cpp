// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/Lesson.h"

#include "figure/Form1.h"
#include "figure/History.h"
#include "figure/WindowState.h"

namespace {

// The controls whose state the handlers change, always in this order: the boxes, the
// readouts with their degree signs, and "方眼", bold while the grid is shown.
template <class Visit>
void visitControls(const Form1& f, Visit&& visit)
{
    // restoreWindow matches saved states to controls purely by position, so capture and restore
    // must both walk this one sequence. A control added here is captured and restored without
    // further bookkeeping.
    for (CheckBox* box : {&f.Check3, &f.Check4, &f.Check5, &f.Check6, &f.Check7, &f.Check8})
        visit(*box);
    for (const ControlArray<CheckBox>* boxes : {&f.Check1, &f.Check2}) {
        for (CheckBox* box : *boxes)
            visit(*box);
    }
    for (const ControlArray<Label>* labels : {&f.Label5, &f.Label6}) {
        for (Label* label : *labels)
            visit(*label);
    }
    visit(f.Command4);
}

// The overlays of the figure, the lines and the traces, always in this order; the eraser's
// outline, the focus ring and the pupil's name are left out.
template <class Visit>
void visitOverlays(const Form1& f, Visit&& visit)
{
    for (ShapeOverlay* shape : {&f.Shape2, &f.Shape3, &f.Shape4, &f.Shape5})
        visit(*shape);
    for (ShapeOverlay* marker : f.Shape6)
        visit(*marker);
    for (const ControlArray<LabelOverlay>* labels : {&f.Label2, &f.Label3}) {
        for (LabelOverlay* label : *labels)
            visit(*label);
    }
    for (const ControlArray<LineOverlay>* lines : {&f.Line1, &f.Line2, &f.Line3, &f.Line4,
                                                   &f.Line5}) {
        for (LineOverlay* line : *lines)
            visit(*line);
    }
}

ControlState stateOf(const CheckBox& box) { return {box.enabled(), box.visible(), box.value(), {}}; }
ControlState stateOf(const Label& label)
{
    return {label.enabled(), label.visible(), 0, label.caption()};
}
ControlState stateOf(const Button& button)
{
    // A button has no tick, so value carries its bold as 1 or 0.
    return {button.enabled(), button.visible(), button.bold() ? 1 : 0, {}};
}

OverlayState stateOf(const LineOverlay& line)
{
    return {line.visible(), line.x1(), line.y1(), line.x2(), line.y2(), line.colour()};
}
OverlayState stateOf(const ShapeOverlay& shape)
{
    // For a shape, x2 and y2 hold width and height, not a second corner; bringBack hands them to
    // setBounds in the same sense.
    return {shape.visible(), shape.left(), shape.top(), shape.width(), shape.height(), 0};
}
OverlayState stateOf(const LabelOverlay& label)
{
    // Only the corner is recorded, so a change in a label's size alone neither counts as a
    // difference nor is brought back.
    return {label.visible(), label.left(), label.top(), 0, 0, 0};
}

void bringBack(CheckBox& box, const ControlState& was)
{
    if (box.value() != was.value)
        box.restore(was.value);
}
void bringBack(Label& label, const ControlState& was)
{
    if (label.caption() != was.caption)
        label.setCaption(was.caption);
}
void bringBack(Button& button, const ControlState& was) { button.setBold(was.value != 0); }

void bringBack(LineOverlay& line, const OverlayState& was)
{
    line.setEnds(was.x1, was.y1, was.x2, was.y2);
    line.setColour(was.colour);
}
void bringBack(ShapeOverlay& shape, const OverlayState& was)
{
    shape.setBounds(was.x1, was.y1, was.x2, was.y2);
}
void bringBack(LabelOverlay& label, const OverlayState& was) { label.setCorner(was.x1, was.y1); }

// Brings back the lesson at the side of the step that `take` moves over.
bool travel(Form1& f, std::shared_ptr<const WindowState> (History::*take)())
{
    // A change not yet recorded becomes a step first, so undo takes back that change and redo
    // finds nothing left to redo. It also makes the settled state the one now shown, which
    // restoreWindow below relies on.
    settleHistory(f);
    if (pressInProgress(f.state))
        return false;
    // Before the history has started both stacks are empty, so this yields null and the settled
    // state is not dereferenced.
    std::shared_ptr<const WindowState> state = (f.history.*take)();
    if (!state)
        return false;
    // Must precede broughtBack, which replaces the settled state that serves here as the one
    // shown.
    restoreWindow(f, *state, *f.history.settled());
    // The count is read after the restore, so repainting the canvas is not taken for a new change
    // at the next settling.
    f.history.broughtBack(std::move(state), f.gamen.changes());
    return true;
}

}  // namespace

std::shared_ptr<const WindowState> captureWindow(const Form1& f, const WindowState* earlier,
                                                 bool canvasUnchanged)
{
    auto state = std::make_shared<WindowState>();
    // Copies the whole record, tools included; comparing and restoring pick out the lesson's
    // fields.
    state->figure = f.state;
    visitControls(f, [&](const auto& control) { state->controls.push_back(stateOf(control)); });
    visitOverlays(f, [&](const auto& overlay) { state->overlays.push_back(stateOf(overlay)); });
    // Sharing the pointer avoids reading the canvas again, and lets restoreWindow see by pointer
    // alone that nothing needs repainting.
    if (earlier && canvasUnchanged)
        state->canvas = earlier->canvas;
    else
        state->canvas = f.gamen.contents(earlier ? earlier->canvas.get() : nullptr);
    return state;
}

void restoreWindow(Form1& f, const WindowState& state, const WindowState& shown)
{
    // Only the lesson's fields are overwritten, so the modes and pens in use survive an undo.
    copyLessonFields(state.figure, f.state);
    // Counts through the saved states in step with the visit; at() throws if the window has more
    // controls than were captured.
    std::size_t next = 0;
    visitControls(f, [&](auto& control) {
        const ControlState& was = state.controls.at(next++);
        bringBack(control, was);
        control.setEnabled(was.enabled);
        control.setVisible(was.visible);
    });
    next = 0;
    visitOverlays(f, [&](auto& overlay) {
        const OverlayState& was = state.overlays.at(next++);
        // Overlays already as saved are not touched, so undoing a move of A leaves grid lines and
        // other unaffected overlays alone.
        if (stateOf(overlay) == was)
            return;
        bringBack(overlay, was);
        overlay.setVisible(was.visible);
    });
    // Compares pointers, not pixels: equal contents held in separate objects are merely restored
    // again.
    if (state.canvas != shown.canvas)
        f.gamen.restore(*state.canvas);
}

void startHistory(Form1& f)
{
    // With no earlier state to share with, the canvas contents are taken on their own.
    f.history.start(captureWindow(f, nullptr, false), f.gamen.changes());
}

void settleHistory(Form1& f, std::int16_t keyStepOn)
{
    const WindowState* settled = f.history.settled();
    // Nothing is recorded during a press, so the whole drag is later compared with the state
    // before it and becomes one step.
    if (!settled || pressInProgress(f.state)) {
        f.history.breakRun();
        return;
    }
    const std::uint64_t changes = f.gamen.changes();
    // If the count was 7 at the last settled moment and is still 7, the canvas contents are
    // reused; at 8 they are taken anew, sharing with the settled ones where possible.
    f.history.record(captureWindow(f, settled, changes == f.history.settledChanges()), changes,
                     keyStepOn);
}

bool undoStep(Form1& f) { return travel(f, &History::takeUndo); }
bool redoStep(Form1& f) { return travel(f, &History::takeRedo); }
