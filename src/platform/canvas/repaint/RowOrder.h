// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <vector>

// `runs` in row order, by counting, each row's in the order they came: every run has a row `y`.
// `rowStart` is working memory.
template <class Run>
void inRowOrder(const std::vector<Run>& runs, std::vector<Run>& sorted, std::vector<int>& rowStart)
{
    sorted.clear();
    if (runs.empty())
        return;
    const auto [low, high] = std::minmax_element(
        runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.y < b.y; });
    const int top = low->y;
    rowStart.assign(static_cast<std::size_t>(high->y - top) + 2, 0);
    for (const Run& run : runs)
        ++rowStart[static_cast<std::size_t>(run.y - top) + 1];
    for (std::size_t row = 1; row < rowStart.size(); ++row)
        rowStart[row] += rowStart[row - 1];
    sorted.resize(runs.size());
    for (const Run& run : runs)
        sorted[static_cast<std::size_t>(rowStart[static_cast<std::size_t>(run.y - top)]++)] = run;
}

// Runs in row order, each row's few then put in order of their left ends, keeping the order of
// those that begin together.
template <class Run>
void fromTheLeftInEachRow(std::vector<Run>& runs)
{
    const auto leftOf = [](const Run& a, const Run& b) { return a.left < b.left; };
    for (auto first = runs.begin(); first != runs.end();) {
        auto last = first;
        while (last != runs.end() && last->y == first->y)
            ++last;
        for (auto r = first; r != last; ++r)
            std::rotate(std::upper_bound(first, r, *r, leftOf), r, r + 1);
        first = last;
    }
}
