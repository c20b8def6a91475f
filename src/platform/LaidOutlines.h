#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Overlay.h"
#include "platform/PixelRuns.h"

// Outlined circles that stay where they are, kept as the pixels their painting gave and laid
// straight into the image for the screen, then lifted off again before anything else reads or
// draws the image: stroking the wide circle anew costs a P movement more than any other part
// of its repaint.
//
// A circle is captured by painting it through the very transformation of the painter onto a
// mask, so that it has the pixels that painter gives it; it is captured on its second paint
// running through the same transformation and at the same place, so that a circle that is
// being resized is simply painted.
class LaidOutlines {
public:
    // Whether the circle is held for a painter whose device transformation moves canvas
    // pixels by `device`.
    bool holds(const ShapeOverlay& shape, QPoint device) const;
    // The circle was painted through the painter in its paint number `paint`; `canvasOnDevice`
    // is where the canvas lies on the painter's device.
    void painted(const ShapeOverlay& shape, QPoint device, const QRect& canvasOnDevice,
                 long paint);
    // Lays the held pixels of `circles`, bottom first, into the image, unless they lie there
    // already.
    void layInto(QImage& image, const std::vector<const ShapeOverlay*>& circles);
    // Takes off the image what `layInto` laid, giving back the image's own pixels.
    void liftFrom(QImage& image);

private:
    using Key = std::array<float, 9>;
    static Key keyOf(const ShapeOverlay& shape, QPoint device);

    struct Held {
        Key seen{};  // the last paint through the painter, and its number
        long seenIn = -2;
        Key key{};  // what the pixels show
        std::shared_ptr<const PixelRuns> pixels;  // a capture anew leaves those laid as they are
    };
    std::unordered_map<const ShapeOverlay*, Held> circles_;
    QImage mask_;  // kept between captures: each is cleared only where the circle lies
    // What lies in the image: the circles, their pixels as they were laid (a circle may be
    // captured anew meanwhile), the image's own pixels beneath them.
    bool laid_ = false;
    std::vector<const ShapeOverlay*> laidCircles_;
    int laidGeneration_ = 0;
    std::vector<std::shared_ptr<const PixelRuns>> laidPixels_;
    std::vector<QRgb> beneath_;
    int generation_ = 0;
};
