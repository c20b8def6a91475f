// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Overlay.h"
#include "platform/repaint/PixelRuns.h"

// Lines and outlined circles that stay where they are, kept as the pixels their painting gave
// and laid straight into the image for the screen, then lifted off again before anything else
// reads or draws the image: stroking the wide circle and lines anew costs a P movement more
// than any other part of its repaint.
//
// An outline is captured by painting it through the very transformation of the painter onto
// a mask, so that it has the pixels that painter gives it; it is captured on its second paint
// running through the same transformation and at the same place, so that one that is being
// moved is simply painted. Outlines are drawn without antialiasing in opaque colours: their
// pixels do not depend on what lies beneath.
class LaidOutlines {
public:
    // Whether the overlay is one that can be held: a line or an outlined circle.
    static bool holdable(const Overlay& overlay);
    // Whether the overlay is held for a painter whose device transformation moves canvas
    // pixels by `device`.
    bool holds(const Overlay& overlay, QPoint device) const;
    // The overlay was painted through the painter in its paint number `paint`;
    // `canvasOnDevice` is where the canvas lies on the painter's device.
    void painted(const Overlay& overlay, QPoint device, const QRect& canvasOnDevice, long paint);
    // Lays the held pixels of `outlines`, bottom first, into the image, unless they lie there
    // already.
    void layInto(QImage& image, const std::vector<const Overlay*>& outlines);
    // Takes off the image what `layInto` laid, giving back the image's own pixels.
    void liftFrom(QImage& image);

private:
    using Key = std::array<float, 9>;
    static Key keyOf(const Overlay& overlay, QPoint device);

    struct Held {
        Key seen{};  // the last paint through the painter, and its number
        long seenIn = -2;
        Key key{};  // what the pixels show
        std::shared_ptr<const PixelRuns> pixels;  // a capture anew leaves those laid as they are
    };
    std::unordered_map<const Overlay*, Held> held_;
    int generation_ = 0;  // changes whenever an outline's pixels are captured anew
    QImage mask_;         // kept between captures: each is cleared only where the outline lies
    // What lies in the image: the outlines, their pixels as they were laid, the image's own
    // pixels beneath them.
    bool laid_ = false;
    std::vector<const Overlay*> laidOutlines_;
    int laidGeneration_ = 0;
    std::vector<std::shared_ptr<const PixelRuns>> laidPixels_;
    std::vector<QRgb> beneath_;
};
