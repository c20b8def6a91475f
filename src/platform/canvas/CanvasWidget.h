// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QImage>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/canvas/CanvasKey.h"
#include "platform/canvas/CanvasPointer.h"
#include "platform/canvas/LaidOutlines.h"
#include "platform/canvas/OverlayPainting.h"
#include "platform/canvas/repaint/Damage.h"

// The Qt side of the canvas: shows the image and the overlays, and reports pointer events.
//
// The drawing area measures `canvasWidth` × `canvasHeight` canvas pixels whatever the screen;
// the window lays the canvas out at a factor f, and the screen adds its device pixel ratio.
// The image is kept at device resolution, `scale()` = f × ratio device pixels per canvas pixel,
// and shown pixel for pixel; overlays are painted through a painter that scales canvas pixels.
class CanvasWidget : public QFrame, public OverlayHost {
public:
    static constexpr int border = 2;

    CanvasWidget(int width, int height, QRgb background);

    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }
    // Device pixels of the image per canvas pixel.
    qreal scale() const { return factor_ * ratio_; }
    // Lays the canvas out at `factor` in `place`, in the window's own pixels.
    void layOut(qreal factor, const QRect& place);

    // The image as drawn.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // The image drawn anew at the present scale takes the place of the old one.
    void replaceImage(QImage image);
    // Runs when the scale has changed: the image is to be drawn anew at it.
    std::function<void()> resolutionChanged;
    // The image as drawn, at any scale, for copies and exports.
    std::function<QImage(qreal scale)> figureImage;
    // Whether the image holds nothing but the background over an area of its pixels: the
    // screen is then painted there without reading the image.
    std::function<bool(const QRect& imageArea)> blankAt;

    // Marks an area of the image, in device pixels, as needing a repaint. What a handler marks
    // reaches the toolkit as a few rectangles once it has returned.
    void invalidate(const QRect& imageArea);
    // Makes sure that what was marked goes to the toolkit once the handler has returned, and
    // that `beforeRepaint` runs just before, even when nothing was marked.
    void repaintSoon();
    std::function<void()> beforeRepaint;
    void insertOverlay(Overlay* overlay);
    void keepOutOfExports(const Overlay* overlay) { notExported_.insert(overlay); }
    // Paints the image and the overlays of `canvasArea` with the painter's origin at the
    // drawing area's top-left, in canvas pixels; printing uses it as well as the screen.
    void paintContents(QPainter& painter, const QRect& canvasArea) const;
    // Paints the whole drawing area for a copy or an export. The painter speaks canvas pixels
    // with its origin at the drawing area's top-left (the caller scales it as the copy needs).
    // The image is drawn anew from what was drawn into it, at `scale` device pixels per canvas
    // pixel, and painted into the drawing area; the overlays are painted above it as lines,
    // shapes and text through the painter. With `forExport` the overlays kept out of exports
    // are left out; no focus mark is ever painted in the drawing area.
    void renderFigure(QPainter& painter, qreal scale, bool forExport) const;
    // While set, this label's text is painted black whatever its own colour, so that a page
    // printed meanwhile shows what the screen keeps inconspicuous; nullptr ends it.
    void setBlackText(const LabelOverlay* label) { blackText_ = label; }

    PointerHandler pressed, moved, released;
    KeyHandler keyPressed;
    FocusHandler focusChanged;
    // Painted for the screen only: never printed, copied or held as pixels.
    void showOnScreenOnly(const Overlay* overlay) { screenOnly_.insert(overlay); }

    void overlayMoved(const Footprint& before, const Footprint& after) override;
    SizeF measureText(const FontSpec& font, const std::string& text) override;

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointF pointerAt(const QMouseEvent& event) const;
    void deliver(const PointerHandler& handler, int button, QMouseEvent* event);
    // Hands what was marked to the toolkit, after `beforeRepaint`.
    void tellMarks();
    // Takes up a new device pixel ratio or factor: the image is drawn anew at the new scale.
    void rescale(qreal factor, qreal ratio);
    // Takes up where the image and the drawing area lie, as the image or the layout changes.
    void keepShownArea();
    // How a painter maps canvas pixels onto its device, where it maps them at `scale` and by
    // whole device pixels.
    static std::optional<OnDevice> onDevice(const QTransform& device, qreal scale);
    // Whether the painter that maps canvas pixels so is the screen's: the first to paint since
    // the canvas last moved or changed its scale.
    bool serves(const std::optional<OnDevice>& device);
    // Picks the held outlines, to be painted from their pixels onto the screen's image; tells
    // each overlay's role.
    void composeShown(const OnDevice& device);
    void paintImage(QPainter& painter, const QRect& area) const;
    // Paints the image's pixels of `region` (in the widget's own pixels) one for one onto the
    // device of a painter whose device pixels they are, and adds the device's rectangles it
    // painted to `painted`; false where the painter is another.
    bool paintImageAtDevice(QPainter& painter, const QRegion& region,
                            std::vector<QRect>* painted = nullptr) const;
    // Puts the image's pixels of `part` at `deviceAt` on the painter's image, as copyPixels.
    bool showPixels(QPainter& painter, const QRect& part, QPoint deviceAt) const;
    // The screen's paint where the canvas is laid out or shown at another scale than one.
    void paintScaled(QPainter& painter, const QRegion& area, bool onScreen);
    // The screen's painter: how it maps canvas pixels, its image, the drawing area on that
    // image and the rectangles of it being repainted.
    struct Served {
        OnDevice device;
        QImage& screen;
        QRect drawingArea;
        const std::vector<QRect>& repainted;
    };
    // The overlays bottom first, for the screen's painter (`served`: each by the role
    // composeShown gave it, held outlines from their pixels) or for any other (all of them but
    // those `leftOut`, through the painter). Those shown on the screen only are painted
    // `onScreen` alone.
    void paintOverlays(QPainter& painter, const std::vector<QRect>& area, const Served* served,
                       bool leftOut = false, bool onScreen = false) const;
    // The keyboard focus's frame over the border, in the palette's highlight colour.
    void paintFocusFrame(QPainter& painter) const;

    int canvasWidth_;
    int canvasHeight_;
    QRgb background_;
    qreal factor_ = 1;
    qreal ratio_ = 1;
    QImage image_;
    QRect shown_;  // the image and the drawing area, in the image's device pixels
    std::vector<Overlay*> overlays_;  // bottom first
    std::unordered_set<const Overlay*> notExported_;
    std::unordered_set<const Overlay*> screenOnly_;
    Damage dirty_;
    bool marksWait_ = false;   // marked, and the toolkit is still to be told
    bool delivering_ = false;  // a pointer handler runs: it tells its marks as it returns
    const LabelOverlay* blackText_ = nullptr;
    mutable LaidOutCaptions captions_;
    mutable LaidOutlines outlines_;  // painting captures outlines
    // The screen's painter, the first to paint, gets held outlines painted from their pixels.
    std::optional<OnDevice> served_;
    long paints_ = 0;  // the screen's paints so far
    // Each overlay's part in the screen's last paint: painted from its held pixels, or
    // painted, and if so maybe captured to be held from the next paint on.
    enum class Role : char { Painted, Capturable, Laid };
    std::vector<Role> role_;
    std::vector<QRect> repaintedOnDevice_;
};
