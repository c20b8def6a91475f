// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/canvas/repaint/RowOrder.h"

// The fills of one batch of drawing, told apart by what the last fill to paint each pixel
// painted it in: the band's sector filled in its colour and then all of it inside the band
// white again leaves the band inked and the inside wiped, which on a pixel that was the
// background when the batch began is no change at all.
class BatchFills {
public:
    struct Run {
        int y, left, right;
    };

    // A fill's runs, each with a row `y` and columns `left` to `right`, in the background
    // colour or not.
    template <class Runs>
    void add(const Runs& runs, bool background)
    {
        for (const auto& run : runs)
            painted_.push_back({run.y, fills_, run.left, run.right});
        background_.push_back(background);
        ++fills_;
    }
    bool empty() const { return fills_ == 0; }

    // Where the last fill to paint was of a colour, and where of the background; then the
    // batch's fills are forgotten.
    void settle(std::vector<Run>& inked, std::vector<Run>& wiped)
    {
        inked.clear();
        wiped.clear();
        if (fills_ == 1) {
            for (const Painted& run : painted_)
                (background_.front() ? wiped : inked).push_back({run.y, run.left, run.right});
        } else if (!painted_.empty()) {
            inRowOrder(painted_, sorted_, rowStart_);
            // Row by row, the latest fill first: each paints what no later one covers.
            for (std::size_t first = 0; first < sorted_.size();) {
                std::size_t last = first;
                while (last < sorted_.size() && sorted_[last].y == sorted_[first].y)
                    ++last;
                covered_.clear();
                for (std::size_t i = last; i-- > first;)
                    paintBeneath(sorted_[i], background_[sorted_[i].fill] ? wiped : inked);
                first = last;
            }
        }
        painted_.clear();
        background_.clear();
        fills_ = 0;
    }

private:
    struct Painted {
        int y, fill, left, right;
    };

    // Adds to `into` the parts of the run that the later fills' runs of its row leave, and
    // covers the run.
    void paintBeneath(const Painted& run, std::vector<Run>& into)
    {
        int from = run.left;
        for (const auto& [left, right] : covered_) {
            if (right < from)
                continue;
            if (left > run.right)
                break;
            if (left > from)
                into.push_back({run.y, from, left - 1});
            from = std::max(from, right + 1);
        }
        if (from <= run.right)
            into.push_back({run.y, from, run.right});
        const auto at = std::lower_bound(covered_.begin(), covered_.end(),
                                         std::pair{run.left, run.right});
        covered_.insert(at, {run.left, run.right});
        // Merged with its neighbours where they meet, so that the list stays disjoint.
        merged_.clear();
        for (const auto& c : covered_) {
            if (!merged_.empty() && c.first <= merged_.back().second + 1)
                merged_.back().second = std::max(merged_.back().second, c.second);
            else
                merged_.push_back(c);
        }
        covered_.swap(merged_);
    }

    std::vector<Painted> painted_;
    std::vector<Painted> sorted_;
    std::vector<int> rowStart_;
    std::vector<bool> background_;
    int fills_ = 0;
    std::vector<std::pair<int, int>> covered_;  // sorted, disjoint
    std::vector<std::pair<int, int>> merged_;
};
