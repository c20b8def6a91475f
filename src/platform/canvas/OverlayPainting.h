// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QTransform>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas/Overlay.h"
#include "platform/canvas/repaint/Damage.h"
#include "platform/canvas/repaint/Pieces.h"

class QPainter;

// Overlays keep fractional positions; they are drawn at whole pixels, from positions held to
// a range that painting can take.
float held(float v);
int whole(float v);
// The whole pixels that a rectangle in canvas pixels touches.
QRect enclosing(const RectF& r);

// Hands `mark` rectangles in device pixels of the image, which has `scale` of them for each
// canvas pixel, that cover every pixel of `canvas` that the overlay with this footprint may
// paint. A line or a rim is marked in pieces cut at the rows where the damage's bands begin.
template <class Mark>
void markFootprint(const Footprint& footprint, const QRect& canvas, qreal scale, Mark&& mark)
{
    if (footprint.bounds.empty())
        return;
    const QRectF onImage(canvas.x() * scale, canvas.y() * scale, canvas.width() * scale,
                         canvas.height() * scale);
    const auto onImageAt = [&](float x, float y) { return QPointF(held(x), held(y)) * scale; };
    // Within its band's rows, and a device pixel to either side for rounding.
    const auto markPiece = [&](const QRectF& piece) {
        mark(scale == 1 ? piece.toAlignedRect() : piece.toAlignedRect().adjusted(-1, 0, 1, 0));
    };
    const qreal reach = footprint.reach * scale;
    if (footprint.rim) {
        forEachRimPiece(onImageAt(footprint.x1, footprint.y1), held(footprint.x2) * scale,
                        reach, onImage, Damage::kBandRows, markPiece);
        return;
    }
    if (!footprint.segment) {
        const QRect bounds = enclosing(footprint.bounds);
        mark(scale == 1 ? bounds : deviceArea(QRectF(bounds), scale));
        return;
    }
    forEachSegmentPiece(onImageAt(footprint.x1, footprint.y1),
                        onImageAt(footprint.x2, footprint.y2), reach, onImage,
                        Damage::kBandRows, markPiece);
}

// The font of a face as the screen shows it, and as `p` draws it on its device: as many of the
// painter's units high as on the window, whatever the device's DPI.
const QFont& cachedFont(const FontSpec& wanted);
const QFont& fontOn(const FontSpec& wanted, const QPainter& p);

// Each kind of overlay as the canvas paints it, with the painter's antialiasing.
// A line is stroked only within `canvas` and its pen's reach around it: where an end lies a
// hundred thousand pixels away or more, Qt strokes a wide line pixels off its true place, out
// of its footprint, and differently on each device.
void paintLine(QPainter& p, const LineOverlay& line, const QRect& canvas);
// A circle whose pen is wider than a device pixel is painted on an image, unrotated, as the
// pixels whose centres lie within half the pen's width of the circle (its border) or inside
// that (a filled circle's inside), within the painter's clip: Qt strokes a wide pen's whole
// circle whatever the clip, which for the wide circle being resized cost more than all else of
// a repaint. A thinner pen Qt draws as fast, a pixel thin; there and on other devices Qt
// strokes and fills it.
bool paintsAsRings(const ShapeOverlay& shape, qreal deviceScale);
void paintShape(QPainter& p, const ShapeOverlay& shape);
// The pixels of a circle that `paintsAsRings` written straight onto the screen's image, which
// `device` maps canvas pixels onto, within `areas` and `drawingArea`, in device pixels.
void paintRingsOnto(QImage& screen, const ShapeOverlay& shape, const QTransform& device,
                    const std::vector<QRect>& areas, const QRect& drawingArea);

// Each label's caption laid out once, until it changes: drawing laid-out text takes a third
// of the time of laying it out on every paint, and gives the same pixels.
class LaidOutCaptions {
public:
    // Laid out in `font` for a painter that scales canvas pixels by `scale` onto its device.
    const QStaticText& of(const LabelOverlay& label, qreal scale, const QFont& font);

private:
    struct Entry {
        std::string caption;
        qreal scale;
        QFont font;
        QStaticText text;
    };
    std::unordered_map<const LabelOverlay*, Entry> entries_;
};

void paintLabel(QPainter& p, const LabelOverlay& label, Rgb text, LaidOutCaptions& captions);
