// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPen>
#include <QRect>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

struct CanvasMark;

// The device pixels that the painter gives a line or a circle, painted once onto a mask and
// kept as runs along the rows, so that the same outline is drawn again, in any colour, by
// filling its runs: Qt strokes a large circle far more slowly than its pixels take to fill,
// and the angle marks draw the same outlines again and again.
class OutlinePixels {
public:
    struct Run {
        int y, left, right;  // right inclusive
    };
    struct Outline {
        std::vector<Run> runs;
        // Short pieces along the line or round the circle that cover every run.
        std::vector<QRect> pieces;
    };

    // The outline of `mark` as `pen` paints it on an image of `size` whose painter scales
    // canvas pixels by `scale`; `pieces` tells where it may lie, when it is first painted.
    const Outline& of(const CanvasMark& mark, const QPen& pen, QSize size, qreal scale,
                      const std::function<std::vector<QRect>()>& pieces);

private:
    static constexpr int kKept = 24;
    struct Entry {
        std::array<float, 6> key{};
        Outline outline;
        unsigned long long used = 0;
    };
    void paint(const CanvasMark& mark, const QPen& pen, QSize size, qreal scale, Outline& out);

    // Zero wherever no outline is being painted. Its memory comes zeroed from the system and
    // takes room only where outlines were painted: it is never filled.
    std::unique_ptr<std::uint32_t, void (*)(void*)> maskPixels_{nullptr, std::free};
    QImage mask_;
    std::vector<Entry> entries_;
    unsigned long long clock_ = 0;
};
