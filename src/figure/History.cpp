// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/History.h"

#include <algorithm>
#include <unordered_set>

#include "figure/WindowState.h"

// Keeps the lesson's steps as two stacks of before-and-after states, next to the state last
// settled. Recording compares the new state with the settled one and adds a step, extends a run of
// arrow steps or adds nothing. Undo and redo move a step between the stacks; the caller then
// passes the state to broughtBack, so that the next comparison starts from it. Recording needs
// start first, because it dereferences the settled state.
void History::start(std::shared_ptr<const WindowState> lesson, std::uint64_t changes)
{
    done_.clear();
    undone_.clear();
    keyRun_ = drag::nothing;
    settled_ = std::move(lesson);
    settledChanges_ = changes;
}

void History::record(std::shared_ptr<const WindowState> now, std::uint64_t changes,
                     std::int16_t keyStepOn)
{
    // Must be read before keyRun_ is cleared: any path that doesn't set it again ends the run.
    const bool runGoesOn = keyStepOn != drag::nothing && keyStepOn == keyRun_;
    keyRun_ = drag::nothing;
    settledChanges_ = changes;
    if (sameWindow(*now, *settled_)) {
        if (runGoesOn)
            keyRun_ = keyStepOn;
        return;
    }
    // Steps of P from 40 to 41 and on to 42 degrees stay one step, 40 to 42.
    if (runGoesOn && !done_.empty()) {
        done_.back().after = now;
        keyRun_ = keyStepOn;
        // Steps that lead back to where the run began leave nothing to undo.
        if (sameWindow(*done_.back().before, *now)) {
            done_.pop_back();
            keyRun_ = drag::nothing;
        }
    } else {
        done_.push_back({settled_, now});
        undone_.clear();
        keyRun_ = keyStepOn;
    }
    settled_ = std::move(now);
    keepWithinBudget();
}

std::shared_ptr<const WindowState> History::take(std::deque<Step>& from, std::deque<Step>& to,
                                                 std::shared_ptr<const WindowState> Step::*side)
{
    if (from.empty())
        return nullptr;
    Step step = std::move(from.back());
    from.pop_back();
    std::shared_ptr<const WindowState> state = step.*side;
    to.push_back(std::move(step));
    return state;
}

void History::broughtBack(std::shared_ptr<const WindowState> state, std::uint64_t changes)
{
    settled_ = std::move(state);
    settledChanges_ = changes;
    keyRun_ = drag::nothing;
}

std::size_t History::bytes() const
{
    if (!settled_)
        return 0;
    std::unordered_set<const void*> counted;
    std::size_t total = uncountedBytes(*settled_, counted);
    const auto count = [&](const Step& step) {
        total += uncountedBytes(*step.before, counted) + uncountedBytes(*step.after, counted);
    };
    std::for_each(done_.begin(), done_.end(), count);
    std::for_each(undone_.begin(), undone_.end(), count);
    return total;
}

void History::keepWithinBudget()
{
    // The newest step stays even when it alone exceeds the budget. The total is recounted after
    // each removal, since states shared with other steps free nothing.
    while (done_.size() > 1 && bytes() > mostBytes_)
        done_.pop_front();
}
