// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPen>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas/FloodFill.h"
#include "platform/canvas/ZeroPages.h"

struct CanvasMark;

// The device pixels that the painter gives a line or a circle, painted onto a mask and kept as
// runs along the rows once the outline keeps coming back in batch after batch of drawing, so
// that it is drawn again, in any colour, by filling its runs: Qt strokes a large circle far more
// slowly than its pixels take to fill, and the angle marks draw the circles at O again and
// again. An outline seen in one batch alone (those that follow the pointer) is left to the
// painter, and so is one seen in two (the marks at O, drawn twice and then laid from memory) or
// one that comes back only some batches later (where a drag turns back on its path): it may not
// come again, and painting it onto the mask costs more than stroking it many times.
class OutlinePixels {
public:
    using Run = FloodFill::Run;
    struct Outline {
        std::vector<Run> runs;
        bool kept = false;  // the runs are known
        // Short pieces along the line or round the circle that cover every run.
        std::vector<QRect> pieces;
    };

    // The outline of `mark` as `pen` paints it on an image of `size` whose painter scales
    // canvas pixels by `scale`; `pieces` tells where it may lie, when it is first seen. Its
    // runs are kept once it has been asked for in `kBatchesToKeep` batches running, each within
    // `kBatchesApart` of the one before.
    const Outline& of(const CanvasMark& mark, const QPen& pen, QSize size, qreal scale,
                      const std::function<std::vector<QRect>()>& pieces);
    // Drawing starts anew: what follows is another batch.
    void nextBatch() { ++batch_; }

private:
    static constexpr int kKept = 24;
    // Back within this many batches: in the next (the circles at O while A moves), or in the
    // one after (a place the pointer or a key goes to and fro between).
    static constexpr unsigned long long kBatchesApart = 2;
    // Kept once asked for in this many batches running, each within `kBatchesApart` of the one
    // before: the marks at O drawn anew where P crosses A or B are asked for in two, and then
    // laid down from memory.
    static constexpr int kBatchesToKeep = 3;
    struct Key {
        bool circle = false;
        std::array<float, 4> shape{};
        int width = 0;
        qreal scale = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Outline outline;
        unsigned long long used = 0;
        unsigned long long lastBatch = 0;  // that asked for it
        int batchesRunning = 0;
    };
    void paint(const CanvasMark& mark, const QPen& pen, QSize size, qreal scale, Outline& out);

    // Zero wherever no outline is being painted. Its memory comes zeroed from the system, is
    // never filled, and takes room only while an outline is painted on it.
    ZeroMask mask_;
    std::vector<Entry> entries_;
    unsigned long long clock_ = 0;
    unsigned long long batch_ = 0;
};
