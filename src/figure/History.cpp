// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/History.h"

#include <algorithm>
#include <unordered_set>

#include "figure/Form1.h"
#include "figure/WindowState.h"

void History::end(const Form1& f, std::int16_t keyStepOn)
{
    if (--depth_ > 0)
        return;
    record(f, keyStepOn);
}

void History::start(const Form1& f)
{
    done_.clear();
    undone_.clear();
    keyRun_ = drag::nothing;
    settled_ = captureWindow(f, nullptr, false);
    settledChanges_ = f.gamen.changes();
}

void History::settle(const Form1& f) { record(f, drag::nothing); }

void History::record(const Form1& f, std::int16_t keyStepOn)
{
    const bool runGoesOn = keyStepOn != drag::nothing && keyStepOn == keyRun_;
    keyRun_ = drag::nothing;
    if (!settled_ || pressInProgress(f.state))
        return;
    auto now = captureWindow(f, settled_.get(), f.gamen.changes() == settledChanges_);
    settledChanges_ = f.gamen.changes();
    if (sameWindow(*now, *settled_)) {
        if (runGoesOn)
            keyRun_ = keyStepOn;
        return;
    }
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

bool History::undo(Form1& f) { return travel(f, done_, undone_, &Step::before); }
bool History::redo(Form1& f) { return travel(f, undone_, done_, &Step::after); }

bool History::travel(Form1& f, std::deque<Step>& from, std::deque<Step>& to,
                     std::shared_ptr<const WindowState> Step::*side)
{
    settle(f);
    if (from.empty() || pressInProgress(f.state))
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    bringBack(f, step.*side);
    to.push_back(std::move(step));
    return true;
}

void History::bringBack(Form1& f, const std::shared_ptr<const WindowState>& state)
{
    restoreWindow(f, *state, *settled_);
    settled_ = state;
    settledChanges_ = f.gamen.changes();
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
    while (done_.size() > 1 && bytes() > mostBytes_)
        done_.pop_front();
}
