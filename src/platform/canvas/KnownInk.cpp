// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/KnownInk.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <numbers>

namespace {

// Keeps a record of what was painted since the image was blank, so that a boundary fill can learn
// which runs may hold its boundary colour. Outlines and other paintings also go into one ordered
// list, and each outline remembers how long that list was when its runs were known; the entries
// after that point decide whether the runs still hold. A fill's caller first weighs the cost with
// worthLookingAmong(), then takes the runs from runsOf(), which searches the image for those not
// known yet. After forget() nothing is recorded until the next blank().
constexpr double kPi = std::numbers::pi;

// The rectangle round the runs.
QRect spanOf(const std::vector<FloodFill::Run>& runs)
{
    if (runs.empty())
        return {};
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const FloodFill::Run& run : runs) {
        left = std::min(left, run.left);
        right = std::max(right, run.right);
        top = std::min(top, run.y);
        bottom = std::max(bottom, run.y);
    }
    // Both corners are inclusive: columns 3 to 7 give a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The area of the disc inside a circle whose pixels span `span`, if `seed` lies in it.
double discRound(const QRect& span, QPoint seed)
{
    const double radius = span.width() / 2.0;
    const double dx = seed.x() - (span.left() + radius), dy = seed.y() - (span.top() + radius);
    // Infinity drops out of the caller's std::min, so a circle that does not hold the seed never
    // lowers the area.
    if (dx * dx + dy * dy >= radius * radius)
        return std::numeric_limits<double>::infinity();
    return kPi * radius * radius;
}

}  // namespace

void KnownInk::blank(std::uint32_t background)
{
    known_ = true;
    background_ = background;
    used_ = 0;
    unknown_.clear();
    paintings_.clear();
}

void KnownInk::forget()
{
    known_ = false;
    used_ = 0;
    paintings_.clear();
}

void KnownInk::painted(std::uint32_t colour, std::uint32_t spared)
{
    // At 1024 entries the next painting forgets everything instead, so callers must check `known_`
    // again afterwards.
    if (paintings_.size() == kMostOutlines * 4)
        forget();
    else
        paintings_.push_back({colour, spared});
}

bool KnownInk::untouchedSince(std::size_t since, std::uint32_t colour) const
{
    return std::all_of(paintings_.begin() + std::ptrdiff_t(since), paintings_.end(),
                       [&](const Painting& p) { return p.colour == colour || p.spared == colour; });
}

void KnownInk::outline(const Shape& shape, std::uint32_t colour, const std::vector<Run>* runs,
                       const std::vector<QRect>& pieces)
{
    if (!known_)
        return;
    // Recorded before any return below: even an outline in the background colour, which is not
    // kept, may have covered pixels of others.
    painted(colour, kNoColour);
    if (!known_)
        return;
    const auto end = outlines_.begin() + std::ptrdiff_t(used_);
    const auto same =
        std::find_if(outlines_.begin(), end, [&](const Outline& o) { return o.shape == shape; });
    if (same != end) {
        // The same pixels in another colour: where they were looked for in the pieces, they
        // are to be looked for again.
        same->colour = colour;
        same->since = paintings_.size();
        if (runs && !same->found) {
            same->runs.assign(runs->begin(), runs->end());
            same->pieces.clear();
            same->span = spanOf(same->runs);
            same->rows = static_cast<long>(same->runs.size());
        }
        // Runs found by searching lack the pixels that another colour covered then; a repaint
        // without runs shows those again.
        same->found = runs || (same->found && same->pieces.empty());
        return;
    }
    if (colour == background_)
        return;  // no fill is looked for here whose boundary is the background
    if (used_ == kMostOutlines) {
        forget();
        return;
    }
    if (used_ == outlines_.size())
        outlines_.emplace_back();
    Outline& o = outlines_[used_++];
    o.shape = shape;
    o.colour = colour;
    // Taken after painted(), so the outline's own painting does not count against it.
    o.since = paintings_.size();
    o.found = runs != nullptr;
    o.runs.clear();
    o.pieces.clear();
    if (runs) {
        o.runs.assign(runs->begin(), runs->end());
        o.span = spanOf(o.runs);
        o.rows = static_cast<long>(o.runs.size());
        return;
    }
    // A line yet to be looked for: about a run on each row it crosses.
    o.pieces.assign(pieces.begin(), pieces.end());
    o.span = QRect();
    for (const QRect& piece : pieces)
        o.span |= piece;
    o.rows = o.span.height();
}

void KnownInk::unknown(std::uint32_t colour, std::uint32_t spared)
{
    if (!known_)
        return;
    painted(colour, spared);
    // Also keeps out duplicates, and does nothing if painted() has just forgotten the record.
    if (mayLookFor(colour))
        unknown_.push_back(colour);
}

bool KnownInk::mayLookFor(std::uint32_t colour) const
{
    return known_ && colour != background_
        && std::find(unknown_.begin(), unknown_.end(), colour) == unknown_.end();
}

bool KnownInk::worthLookingAmong(std::uint32_t colour, QPoint seed) const
{
    if (!mayLookFor(colour))
        return false;
    long runs = 0;
    QRect span;
    double disc = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < used_; ++i) {
        const Outline& o = outlines_[i];
        if (o.colour != colour)
            continue;
        span |= o.span;
        runs += o.rows;
        if (o.shape[0] != 0)
            disc = std::min(disc, discRound(o.span, seed));
    }
    // With a 200 by 200 span, a seed inside its circle and a run cost of 100, the area is about
    // 31416, so 314 runs are worth it and 315 are not.
    const double area = std::min(disc, double(span.width()) * span.height());
    return runs > 0 && double(runs) * double(runCost_) < area;
}

KnownInk::Runs KnownInk::runsOf(std::uint32_t colour, PixelBuffer image)
{
    exact_.clear();
    mayHold_.clear();
    for (std::size_t i = 0; i < used_; ++i) {
        Outline& o = outlines_[i];
        if (o.colour != colour)
            continue;
        if (!o.found) {
            o.runs.clear();
            for (const QRect& piece : o.pieces) {
                for (int y = piece.top(); y <= piece.bottom(); ++y)
                    FloodFill::findRuns(image, {y, piece.left(), piece.right()}, colour, o.runs);
            }
            o.found = true;
            // The search saw the image as it is now, so earlier paintings no longer matter and
            // these runs count as exact.
            o.since = paintings_.size();
        }
        (untouchedSince(o.since, colour) ? exact_ : mayHold_).emplace_back(o.runs);
    }
    // These are views into the members and the outlines' own runs, to be used before the record
    // changes or runsOf() is called again.
    return {exact_, mayHold_};
}
