// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

// A view of 32-bit pixels, row after row, `stride` pixels apart.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The 4-connected boundary fill: paints every pixel connected to the seed through pixels that
// are not `boundary`. Qt has no flood fill, so this is a scanline fill with an explicit span
// stack that looks at each pixel next to the region about once.
//
// Every pixel of the image, the boundary and the fill colour are opaque (top byte 0xFF). While
// the fill runs, the pixels it has painted stay transparent: that tells them from pixels of the
// fill colour it has yet to reach, without a map of visited pixels. Its working memory is kept
// between calls, so that a fill allocates nothing once warm.
class FloodFill {
public:
    // A run of pixels on row `y`, columns `left` to `right`.
    struct Run {
        int y;
        int left;
        int right;
        bool operator==(const Run&) const = default;
    };
    // Lists of runs that together hold every pixel of a colour, and maybe more.
    using MayHold = std::span<const std::span<const Run>>;

    void fill(PixelBuffer image, int x, int y, std::uint32_t boundary, std::uint32_t colour);
    // The same fill, where every pixel of the boundary colour lies within `exactly` (runs of
    // the boundary colour alone) or `mayHold`: the region is walked as the runs between the
    // boundary's own runs along each row, so its cost follows the boundary and the rows, and
    // only the painting follows its area.
    void fillWithin(PixelBuffer image, int x, int y, std::uint32_t boundary,
                    std::uint32_t colour, MayHold exactly, MayHold mayHold);
    // The runs the last fill painted, in no set order.
    const std::vector<Run>& runs() const { return painted_; }

    // Adds the runs of `colour` within `within` to `out`.
    static void findRuns(PixelBuffer image, Run within, std::uint32_t colour,
                         std::vector<Run>& out);

private:
    // Row `y` is to be searched within reach of columns `left`..`right` of row `y - dy`,
    // which is painted already.
    struct Pending {
        int y;
        int left;
        int right;
        int dy;
    };
    // Finds the runs of the boundary colour within `mayHold`, row by row and along each row,
    // and where each row's begin.
    void findWalls(PixelBuffer image, std::uint32_t boundary, MayHold exactly, MayHold mayHold);
    // The runs between the walls on every row, and where each row's begin.
    void findOpenings(PixelBuffer image);

    std::vector<Pending> pending_;
    std::vector<Run> painted_;
    std::vector<Run> found_;
    std::vector<Run> walls_;
    std::vector<int> wallStart_;
    std::vector<Run> openings_;
    std::vector<int> rowStart_;
    std::vector<unsigned char> reached_;
    std::vector<int> toVisit_;
};
