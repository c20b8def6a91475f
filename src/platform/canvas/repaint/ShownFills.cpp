// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/repaint/ShownFills.h"

#include <algorithm>

#include "platform/canvas/repaint/Pixels.h"
#include "platform/canvas/repaint/RowOrder.h"

// Tells which pixels differ between what was wiped and what the next fills left. `record` sorts
// the runs by row and then by left end; `wipe` cuts them where the colour changes and keeps the
// pieces in that same order. `changes` depends on it, as it walks both lists forward side by side,
// and needs the new batch recorded first.
void ShownFills::record(const std::vector<Run>& runs)
{
    inRowOrder(runs, recorded_, rowStart_);
    fromTheLeftInEachRow(recorded_);
}

void ShownFills::wipe(const ImageRows& image, QRgb background)
{
    for (const Run& run : recorded_) {
        QRgb* row = image[run.y];
        for (int x = run.left; x <= run.right;) {
            const int left = x;
            // The search starts one past `left`, whose colour is the one compared, so each piece
            // holds at least one pixel.
            x = firstUnlike(row, x + 1, run.right + 1, row[left]);
            shown_.push_back({run.y, left, x - 1, row[left]});
        }
        fillPixels(row + run.left, row + run.right + 1, background);
    }
    recorded_.clear();
}

void ShownFills::changes(const ImageRows& image, std::vector<Run>& changed)
{
    changed.clear();
    for (const Shown& shown : shown_) {
        const QRgb* row = image[shown.y];
        for (int x = shown.left; x <= shown.right;) {
            x = firstUnlike(row, x, shown.right + 1, shown.colour);
            const int left = x;
            while (x <= shown.right && row[x] != shown.colour)
                ++x;
            if (x > left)
                changed.push_back({shown.y, left, x - 1});
        }
    }
    auto wiped = shown_.begin();
    for (const Run& run : recorded_) {
        const auto before = [&](const Shown& s) {
            return s.y < run.y || (s.y == run.y && s.right < run.left);
        };
        // Wiped runs wholly before this one can't meet a later one either, so `wiped` never goes
        // back.
        while (wiped != shown_.end() && before(*wiped))
            ++wiped;
        int from = run.left;
        for (auto s = wiped; s != shown_.end() && s->y == run.y && s->left <= run.right; ++s) {
            if (s->left > from)
                changed.push_back({run.y, from, s->left - 1});
            // With 2 to 10 recorded and 4 to 6 wiped, 2 to 3 is told here and 7 to 10 after the
            // loop.
            from = std::max(from, s->right + 1);
        }
        if (from <= run.right)
            changed.push_back({run.y, from, run.right});
    }
    shown_.clear();
}

void ShownFills::takeWiped(std::vector<Run>& runs)
{
    runs.clear();
    for (const Shown& shown : shown_)
        runs.push_back({shown.y, shown.left, shown.right});
    shown_.clear();
}

void ShownFills::forget()
{
    recorded_.clear();
    shown_.clear();
}
