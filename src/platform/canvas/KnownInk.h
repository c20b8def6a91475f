// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas/FloodFill.h"

// Where each colour may lie on an image that held nothing but its background when it was last
// known to: the pixels of every outline painted since, in the colour it was last painted. A
// fill bounded by a colour that only these outlines painted needs to look for its boundary
// there alone. Once a fill or a circle seen once has painted that colour, or too many
// outlines were painted, or the image changed unseen, it is not known.
class KnownInk {
public:
    using Run = FloodFill::Run;
    // An outline by its place and its pen: the same one painted again covers the same pixels.
    using Shape = std::array<float, 6>;

    // Looking at a run of the boundary costs about as much as filling this many pixels of the
    // area round it the plain way (`make bench`: the drags at scale one and two).
    static constexpr long kRunCost = 100;

    // `runCost` 0 looks among the outlines wherever they hold the boundary.
    explicit KnownInk(long runCost = kRunCost) : runCost_(runCost) {}

    // The image holds `background` alone.
    void blank(std::uint32_t background);
    // Something else wrote into the image.
    void forget();
    bool known() const { return known_; }

    // An outline painted in `colour`, whose pixels are `runs`, or lie somewhere in `pieces`
    // where the runs are not known.
    void outline(const Shape& shape, std::uint32_t colour, const std::vector<Run>* runs,
                 const std::vector<QRect>& pieces);
    // Something painted `colour` where no runs tell, sparing the pixels of `spared` (a fill
    // sparing its boundary).
    void unknown(std::uint32_t colour, std::uint32_t spared = kNoColour);

    // Whether every pixel of `colour` lies within the outlines, and these are so few beside
    // the area that the region of a fill from `seed` may cover that looking through them costs
    // less than filling it the plain way. That area is the one the outlines span, or the disc
    // of a circle among them round the seed, whichever is less (the region is a share of it: a
    // sector of the disc, say).
    bool worthLookingAmong(std::uint32_t colour, QPoint seed) const;
    // The outlines of `colour`: `exact` those whose runs are its pixels still, as nothing of
    // another colour was painted since they were known; `mayHold` those whose runs may
    // hold other pixels by now. Looked for in `image` where only their pieces are known.
    struct Runs {
        FloodFill::MayHold exact, mayHold;
    };
    Runs runsOf(std::uint32_t colour, PixelBuffer image);

private:
    // Beyond this many outlines since the image was blank (memo strokes, marks never
    // cleared) looking through them would cost more than the fill saves.
    static constexpr std::size_t kMostOutlines = 256;
    static constexpr std::uint32_t kNoColour = 0;  // no pixel of the image is transparent
    // Something painted in `colour`, but not over `spared`.
    struct Painting {
        std::uint32_t colour, spared;
    };
    void painted(std::uint32_t colour, std::uint32_t spared);
    // Whether nothing painted since `since` may have painted over `colour`.
    bool untouchedSince(std::size_t since, std::uint32_t colour) const;
    struct Outline {
        Shape shape;
        std::uint32_t colour;
        std::vector<Run> runs;
        std::vector<QRect> pieces;
        bool found = false;  // `runs` hold its pixels: known, or looked for in its pieces
        QRect span;          // round its pixels
        long rows = 0;       // about as many runs as it has
        std::size_t since = 0;  // the painting after which its runs were known
    };
    bool mayLookFor(std::uint32_t colour) const;

    long runCost_;
    bool known_ = false;
    std::uint32_t background_ = 0;
    std::vector<Outline> outlines_;  // the first `used_` of them; the rest keep their memory
    std::size_t used_ = 0;
    std::vector<std::uint32_t> unknown_;
    std::vector<Painting> paintings_;  // since the image was blank
    std::vector<std::span<const Run>> exact_, mayHold_;
};
