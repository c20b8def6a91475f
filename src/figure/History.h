// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "figure/FigureState.h"

struct Form1;
struct WindowState;

// The steps of a lesson, to be undone and redone. A step is what changed of the lesson (see
// WindowState) from one settled moment to the next: a moment when an event of the user's has
// been handled and no press is in progress on the canvas. A drag from press to release is
// therefore one step, and so is a box with everything its handler cascades.
class History {
public:
    // What the steps hold at most by default; beyond it the oldest steps go first.
    static constexpr std::size_t kMostBytes = std::size_t{24} << 20;

    explicit History(std::size_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

    // An event of the user's begins; what its handler causes (a box it ticks) belongs to it.
    void begin() { ++depth_; }
    // The event has been handled. `keyStepOn` is the pick an arrow key moved: arrow steps on
    // one pick with nothing else between them are one step.
    void end(const Form1& f, std::int16_t keyStepOn = drag::nothing);
    // The lesson as it starts, once the window is ready: no step leads back beyond it, and
    // nothing is a step before it.
    void start(const Form1& f);
    // What changed since the last settled moment becomes a step now, unless a press is in
    // progress.
    void settle(const Form1& f);

    // Brings back the lesson as it was before the last step, or after the step undone last;
    // false where there is none. A new step drops the steps undone.
    bool undo(Form1& f);
    bool redo(Form1& f);
    std::size_t undoable() const { return done_.size(); }
    std::size_t redoable() const { return undone_.size(); }
    // What the steps and the present lesson hold, counted once where they share it.
    std::size_t bytes() const;

private:
    struct Step {
        std::shared_ptr<const WindowState> before, after;
    };
    void record(const Form1& f, std::int16_t keyStepOn);
    // Moves the newest step of `from` to `to` and brings back the lesson at its `side`.
    bool travel(Form1& f, std::deque<Step>& from, std::deque<Step>& to,
                std::shared_ptr<const WindowState> Step::*side);
    void bringBack(Form1& f, const std::shared_ptr<const WindowState>& state);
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
