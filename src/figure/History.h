// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "figure/FigureState.h"

struct WindowState;

// The steps of a lesson, to be undone and redone. A step is what changed of the lesson (see
// WindowState) from one settled moment to the next: a moment when an event of the user's has
// been handled and no press is in progress on the canvas. A drag from press to release is
// therefore one step, and so is a box with everything its handler cascades. The history is
// handed the lessons captured from the window and hands back the one to bring back.
class History {
public:
    // What the steps hold at most by default; beyond it the oldest steps go first.
    static constexpr std::size_t kMostBytes = std::size_t{24} << 20;

    explicit History(std::size_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

    // An event of the user's begins; what its handler causes (a box it ticks) belongs to it.
    void begin() { ++depth_; }
    // The event has been handled; true where it was the outermost one, a settled moment
    // unless a press is in progress.
    bool end() { return --depth_ == 0; }

    // The lesson as it starts, once the window is ready, with the canvas's count of changes:
    // no step leads back beyond it, and nothing is a step before it.
    void start(std::shared_ptr<const WindowState> lesson, std::uint64_t changes);
    // The lesson at the last settled moment (none before the start), and the canvas's count
    // of changes then.
    const WindowState* settled() const { return settled_.get(); }
    std::uint64_t settledChanges() const { return settledChanges_; }
    // What changed from the last settled moment to `now` becomes a step. `keyStepOn` is the
    // pick an arrow key moved: arrow steps on one pick with nothing else between them are one
    // step.
    void record(std::shared_ptr<const WindowState> now, std::uint64_t changes,
                std::int16_t keyStepOn = drag::nothing);
    // A moment that is not settled (a press in progress) ends a run of arrow steps.
    void breakRun() { keyRun_ = drag::nothing; }

    // The lesson as it was before the last step, or after the step undone last, the step
    // moved over; none where there is none. A new step drops the steps undone.
    std::shared_ptr<const WindowState> takeUndo() { return take(done_, undone_, &Step::before); }
    std::shared_ptr<const WindowState> takeRedo() { return take(undone_, done_, &Step::after); }
    // The window shows `state` again; the canvas's count of changes is `changes`.
    void broughtBack(std::shared_ptr<const WindowState> state, std::uint64_t changes);

    std::size_t undoable() const { return done_.size(); }
    std::size_t redoable() const { return undone_.size(); }
    // What the steps and the present lesson hold, counted once where they share it.
    std::size_t bytes() const;

private:
    struct Step {
        std::shared_ptr<const WindowState> before, after;
    };
    // Moves the newest step of `from` to `to` and hands back the lesson at its `side`.
    static std::shared_ptr<const WindowState> take(std::deque<Step>& from, std::deque<Step>& to,
                                                   std::shared_ptr<const WindowState> Step::*side);
    void keepWithinBudget();

    std::size_t mostBytes_;
    std::deque<Step> done_;
    std::deque<Step> undone_;
    // The lesson at the last settled moment, and the canvas's count of changes then.
    std::shared_ptr<const WindowState> settled_;
    std::uint64_t settledChanges_ = 0;
    int depth_ = 0;
    // The pick of the arrow-key steps that the last step gathers.
    std::int16_t keyRun_ = drag::nothing;
};
