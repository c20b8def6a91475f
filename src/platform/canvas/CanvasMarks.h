// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <span>
#include <vector>

#include "platform/canvas/CanvasMark.h"
#include "platform/canvas/FloodFill.h"
#include "platform/canvas/KnownInk.h"
#include "platform/canvas/OutlinePixels.h"

// Draws marks into an image that holds the canvas at `scale` device pixels per canvas pixel,
// without antialiasing: lines and circles with the pixels the painter gives them through its
// transformation (none at scale 1), fills on the device pixels, seeded at the device pixel
// under the centre of the canvas pixel.
class MarkPainter {
public:
    // `runCost`: see KnownInk.
    explicit MarkPainter(long runCost = KnownInk::kRunCost) : ink_(runCost) {}
    MarkPainter(const MarkPainter&) = delete;
    MarkPainter& operator=(const MarkPainter&) = delete;

    void begin(QImage& image, qreal scale);
    void end();
    bool active() const { return image_ != nullptr; }

    // The image holds `background` alone: from now on the painter keeps where it paints each
    // colour, and a fill bounded by a colour that only outlines painted looks for its
    // boundary there instead of along every row of its region. Any change of the image but
    // the painter's own, and any other image or scale, must be told by
    // `imageChangedElsewhere`.
    void imageIsBlank(QRgb background);
    void imageChangedElsewhere();

    void draw(const CanvasMark& mark);
    // Draws a line or circle and returns short pieces along the line or round the circle
    // that cover every device pixel it may touch.
    const std::vector<QRect>& drawOutline(const CanvasMark& mark);
    // A rectangle of the image that holds every device pixel the line or circle may touch.
    QRect bounds(const CanvasMark& mark) const;
    // Draws a fill and returns the runs of device pixels it painted.
    const std::vector<FloodFill::Run>& fill(const CanvasMark& mark);

private:
    const QPen& pen(int width);
    // The canvas in its own pixels.
    QRectF canvasArea() const;
    // The line cut where it lies too far beyond the canvas for the painter to place it
    // truly; anything else as it is.
    CanvasMark withinReach(const CanvasMark& mark) const;
    // Paints a line or circle straight into the image, through the painter.
    void paintThroughPainter(const CanvasMark& mark);
    const OutlinePixels::Outline& outline(const CanvasMark& mark);
    std::vector<QRect> pieces(const CanvasMark& mark) const;

    QImage* image_ = nullptr;
    qreal scale_ = 1;
    QPen pen_;
    int penWidth_ = 0;  // 0: not made yet
    QPainter painter_;  // on the image, begun when first needed
    FloodFill filler_;
    OutlinePixels outlines_;
    KnownInk ink_;
};

// The device pixel under the centre of a canvas pixel.
QPoint devicePixel(int x, int y, qreal scale);

// The canvas of `size` canvas pixels drawn anew from its marks at `scale`, on `background`.
QImage replayMarks(std::span<const CanvasMark> marks, QSize size, qreal scale, QRgb background);
