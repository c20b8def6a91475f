// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/canvas/Overlay.h"
#include "platform/canvas/ZeroPages.h"
#include "platform/canvas/repaint/PixelRuns.h"

// Lines and outlined circles that stay where they are, kept as the pixels their painting gave
// and painted from those straight onto the screen's image within what is repainted: stroking
// the wide circle and lines anew costs a P movement more than any other part of its repaint.
//
// An outline is captured by painting it through the very transformation of the painter onto
// a mask, so that it has the pixels that painter gives it; it is captured on its second paint
// running through the same transformation and at the same place, so that one that is being
// moved is simply painted. Outlines are drawn without antialiasing in opaque colours: their
// pixels do not depend on what lies beneath.
// How a painter maps canvas pixels onto its device: times `scale`, then moved by `shift` whole
// device pixels.
struct OnDevice {
    QPoint shift;
    qreal scale = 1;

    OnDevice(QPoint moved, qreal times = 1) : shift(moved), scale(times) {}
    QTransform transform() const
    {
        return QTransform(scale, 0, 0, scale, shift.x(), shift.y());
    }
    bool operator==(const OnDevice&) const = default;
};

class LaidOutlines {
public:
    // Outlines of the canvas `canvas`, in canvas pixels: lines are painted within it.
    explicit LaidOutlines(const QRect& canvas) : canvas_(canvas) {}

    // Whether the overlay is one that can be held: a line or an outlined circle.
    static bool holdable(const Overlay& overlay);
    // Whether the overlay is held for a painter that maps canvas pixels onto its device so.
    bool holds(const Overlay& overlay, const OnDevice& device) const;
    // The overlay was painted through the painter in its paint number `paint`;
    // `canvasOnDevice` is where the canvas lies on the painter's device. The pixels kept are
    // those of an image of the canvas at the painter's scale.
    void painted(const Overlay& overlay, const OnDevice& device, const QRect& canvasOnDevice,
                 long paint);
    // Paints the held pixels of `outline` onto the painter's device image within `areas` of
    // it, as the painter that maps canvas pixels `at` would paint them.
    void paintOnto(QImage& device, const Overlay& outline, const OnDevice& at,
                   const std::vector<QRect>& areas) const;

private:
    using Key = std::array<float, 10>;
    static Key keyOf(const Overlay& overlay, const OnDevice& device);

    struct Held {
        Key seen{};  // the last paint through the painter, and its number
        long seenIn = -2;
        Key key{};  // what the pixels show
        std::unique_ptr<PixelRuns> pixels;
    };
    QRect canvas_;
    std::unordered_map<const Overlay*, Held> held_;
    // Kept between captures: each is cleared only where the outline lies, and hands the
    // memory of its rows back once their pixels are taken.
    ZeroMask mask_;
};
