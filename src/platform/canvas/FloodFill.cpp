// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/FloodFill.h"

#include <algorithm>

#include "platform/canvas/repaint/Pixels.h"
#include "platform/canvas/repaint/RowOrder.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// A pixel the fill may paint: not the boundary, and not painted by this fill yet.
bool open(std::uint32_t pixel, std::uint32_t boundary)
{
    return pixel != boundary && pixel >= kOpaque;
}

// Along a row the fill never meets a pixel it has painted: it paints each run whole, up to the
// boundary or the edge. So only those two end a run, and the scans below look for them alone.

// The first column after `x` going right, up to `end`, that ends the run holding `x`.
int openRightOf(const std::uint32_t* row, int x, int end, std::uint32_t boundary)
{
    ++x;
    while (x + 8 <= end && noneOfEightIs(row + x, boundary))
        x += 8;
    while (x < end && row[x] != boundary)
        ++x;
    return x;
}

// The last column before `x` going left that ends the run holding `x`, or -1.
int openLeftOf(const std::uint32_t* row, int x, std::uint32_t boundary)
{
    --x;
    while (x >= 7 && noneOfEightIs(row + x - 7, boundary))
        x -= 8;
    while (x >= 0 && row[x] != boundary)
        --x;
    return x;
}

}  // namespace

// The span fill of Heckbert's "A Seed Fill Algorithm" (Graphics Gems, 1990): each run painted
// on a row searches the row beyond it across its whole width, and the row it came from only
// where the run reaches past its parent.
void FloodFill::fill(PixelBuffer image, int x, int y, std::uint32_t boundary,
                     std::uint32_t colour)
{
    painted_.clear();
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    const auto rowAt = [&](int py) {
        return image.pixels + static_cast<std::ptrdiff_t>(py) * image.stride;
    };
    std::uint32_t* row = rowAt(y);
    const auto inside = [&](int px) { return open(row[px], boundary); };
    if (!inside(x))
        return;

    const std::uint32_t mark = colour & ~kOpaque;
    const auto push = [&](int py, int left, int right, int dy) {
        if (py >= 0 && py < image.height)
            pending_.push_back({py, left, right, dy});
    };
    pending_.clear();
    push(y + 1, x, x, 1);   // the row below, reached from the seed
    push(y, x, x, -1);      // the seed's row, as if reached from the row below: searched first
    while (!pending_.empty()) {
        const Pending p = pending_.back();
        pending_.pop_back();
        row = rowAt(p.y);
        int px = p.left;
        int start = -1;
        if (inside(px)) {
            start = openLeftOf(row, px, boundary) + 1;
            if (start < p.left)
                push(p.y - p.dy, start, p.left - 1, -p.dy);  // reaching back on the left
        }
        for (;;) {
            if (start >= 0) {
                px = openRightOf(row, px, image.width, boundary) - 1;
                fillPixels(row + start, row + px + 1, mark);
                painted_.push_back({p.y, start, px});
                push(p.y + p.dy, start, px, p.dy);
                if (px > p.right)
                    push(p.y - p.dy, p.right + 1, px, -p.dy);  // reaching back on the right
            }
            ++px;
            while (px <= p.right && !inside(px))
                ++px;
            if (px > p.right)
                break;
            start = px;
        }
    }

    for (const Run& run : painted_) {
        std::uint32_t* pixels = rowAt(run.y);
        fillPixels(pixels + run.left, pixels + run.right + 1, colour);
    }
}

void FloodFill::findRuns(PixelBuffer image, Run within, std::uint32_t colour,
                         std::vector<Run>& out)
{
    if (within.y < 0 || within.y >= image.height)
        return;
    const std::uint32_t* row = image.pixels + static_cast<std::ptrdiff_t>(within.y) * image.stride;
    const int end = std::min(within.right + 1, image.width);
    for (int x = std::max(within.left, 0); x < end;) {
        while (x + 8 <= end && noneOfEightIs(row + x, colour))
            x += 8;
        while (x < end && row[x] != colour)
            ++x;
        const int left = x;
        while (x < end && row[x] == colour)
            ++x;
        if (x > left)
            out.push_back({within.y, left, x - 1});
    }
}

void FloodFill::findWalls(PixelBuffer image, std::uint32_t boundary, MayHold exactly,
                          MayHold mayHold)
{
    found_.clear();
    for (const std::span<const Run> runs : exactly) {
        for (const Run& run : runs) {
            const Run wall{run.y, std::max(run.left, 0), std::min(run.right, image.width - 1)};
            if (wall.y >= 0 && wall.y < image.height && wall.left <= wall.right)
                found_.push_back(wall);
        }
    }
    for (const std::span<const Run> runs : mayHold) {
        for (const Run& run : runs)
            findRuns(image, run, boundary, found_);
    }
    // In row order by counting, each row's few walls then in column order.
    wallStart_.assign(static_cast<std::size_t>(image.height) + 1, 0);
    for (const Run& wall : found_)
        ++wallStart_[wall.y + 1];
    for (int y = 0; y < image.height; ++y)
        wallStart_[y + 1] += wallStart_[y];
    walls_.resize(found_.size());
    rowStart_.assign(wallStart_.begin(), wallStart_.end() - 1);
    for (const Run& wall : found_)
        walls_[rowStart_[wall.y]++] = wall;
    fromTheLeftInEachRow(walls_);
}

void FloodFill::findOpenings(PixelBuffer image)
{
    openings_.clear();
    rowStart_.resize(static_cast<std::size_t>(image.height) + 1);
    for (int y = 0; y < image.height; ++y) {
        rowStart_[y] = static_cast<int>(openings_.size());
        int from = 0;  // the first column not known to be a wall
        for (int w = wallStart_[y]; w < wallStart_[y + 1]; ++w) {
            const Run& wall = walls_[w];
            if (wall.left > from)
                openings_.push_back({y, from, wall.left - 1});
            from = std::max(from, wall.right + 1);
        }
        if (from < image.width)
            openings_.push_back({y, from, image.width - 1});
    }
    rowStart_[image.height] = static_cast<int>(openings_.size());
}

// The region holding the seed is the set of openings it reaches, from row to row through
// openings that share a column.
void FloodFill::fillWithin(PixelBuffer image, int x, int y, std::uint32_t boundary,
                           std::uint32_t colour, MayHold exactly, MayHold mayHold)
{
    painted_.clear();
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    findWalls(image, boundary, exactly, mayHold);
    findOpenings(image);
    // The first opening of a row from `first` to `last` that ends at or after `column`.
    const auto firstEndingFrom = [&](int first, int last, int column) {
        return static_cast<int>(
            std::partition_point(openings_.begin() + first, openings_.begin() + last,
                                 [column](const Run& o) { return o.right < column; })
            - openings_.begin());
    };
    const int seed = firstEndingFrom(rowStart_[y], rowStart_[y + 1], x);
    if (seed == rowStart_[y + 1] || openings_[seed].left > x)
        return;  // the seed is on the boundary
    reached_.assign(openings_.size(), 0);
    toVisit_.clear();
    reached_[seed] = 1;
    toVisit_.push_back(seed);
    while (!toVisit_.empty()) {
        const Run opening = openings_[toVisit_.back()];
        toVisit_.pop_back();
        painted_.push_back(opening);
        for (const int next : {opening.y - 1, opening.y + 1}) {
            if (next < 0 || next >= image.height)
                continue;
            const int last = rowStart_[next + 1];
            for (int o = firstEndingFrom(rowStart_[next], last, opening.left);
                 o < last && openings_[o].left <= opening.right; ++o) {
                if (!reached_[o]) {
                    reached_[o] = 1;
                    toVisit_.push_back(o);
                }
            }
        }
    }
    for (const Run& run : painted_) {
        std::uint32_t* row = image.pixels + static_cast<std::ptrdiff_t>(run.y) * image.stride;
        fillPixels(row + run.left, row + run.right + 1, colour);
    }
}
