/*
 * Fills the region around a start pixel up to a boundary colour, run by run along the rows, and
 * returns the box that was painted. A stack of seeds drives it: each seed widens to a horizontal
 * run, which is marked, coloured, and then searched above and below for new seeds. The marks
 * outlive the call to save reallocating them, so they must be all zero again before it returns.
 */
#include "platform/FloodFill.h"

#include <algorithm>
#include <cstring>

PixelRect FloodFill::fill(PixelBuffer image, int x, int y, std::uint32_t boundary,
                          std::uint32_t colour)
{
    PixelRect painted;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return painted;

    const std::size_t cells = static_cast<std::size_t>(image.width) * image.height;
    if (visited_.size() < cells)
        visited_.assign(cells, 0);

    auto pixel = [&](int px, int py) -> std::uint32_t& {
        return image.pixels[static_cast<std::size_t>(py) * image.stride + px];
    };
    // Visited pixels are remembered apart from their colour: the fill colour may also be a
    // colour that the region held before the fill.
    auto inside = [&](int px, int py) {
        return !visited_[static_cast<std::size_t>(py) * image.width + px]
            && pixel(px, py) != boundary;
    };

    seeds_.clear();
    seeds_.push_back({x, y});
    // Inverted at first, so a start on the boundary colour returns it empty; from (5,3) it is
    // {5,3,4,2}, and a run 2..8 makes it {2,3,8,3}.
    painted = {x, y, x - 1, y - 1};
    while (!seeds_.empty()) {
        const Seed s = seeds_.back();
        seeds_.pop_back();
        // Another run may have covered this seed since it was pushed.
        if (!inside(s.x, s.y))
            continue;
        int left = s.x;
        while (left > 0 && inside(left - 1, s.y))
            --left;
        int right = s.x;
        while (right + 1 < image.width && inside(right + 1, s.y))
            ++right;
        std::uint8_t* row = &visited_[static_cast<std::size_t>(s.y) * image.width];
        std::memset(row + left, 1, static_cast<std::size_t>(right - left + 1));
        std::fill(&pixel(left, s.y), &pixel(right, s.y) + 1, colour);
        painted.left = std::min(painted.left, left);
        painted.right = std::max(painted.right, right);
        painted.top = std::min(painted.top, s.y);
        painted.bottom = std::max(painted.bottom, s.y);

        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= image.height)
                continue;
            // One seed for each open stretch is enough, as it widens both ways when popped: under
            // a run 2..8 with a boundary pixel at 5, the seeds are 2 and 6.
            for (int nx = left; nx <= right; ++nx) {
                if (inside(nx, ny) && (nx == left || !inside(nx - 1, ny)))
                    seeds_.push_back({nx, ny});
            }
        }
    }

    // Every mark lies within the painted box, so clearing that much suffices.
    if (!painted.empty()) {
        for (int row = painted.top; row <= painted.bottom; ++row) {
            std::uint8_t* cells_of_row = &visited_[static_cast<std::size_t>(row) * image.width];
            std::memset(cells_of_row + painted.left, 0,
                        static_cast<std::size_t>(painted.right - painted.left + 1));
        }
    }
    return painted;
}
