#pragma once
#include <QFrame>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/LaidOutlines.h"
#include "platform/OverlayPainting.h"
#include "platform/RectSet.h"

// The Qt side of the canvas: shows the image and the overlays, and reports pointer events.
class CanvasWidget : public QFrame, public OverlayHost {
public:
    static constexpr int border = 2;

    CanvasWidget(int width, int height);

    // The image as drawn, without the outlines laid into it for the screen.
    QImage& image()
    {
        outlines_.liftFrom(image_);
        return image_;
    }
    const QImage& image() const
    {
        outlines_.liftFrom(image_);
        return image_;
    }
    // Marks an area of the drawing area, in canvas pixels, where the image changed, as
    // needing a repaint. What a handler marks reaches the toolkit as a few rectangles once it
    // has returned.
    void imageChanged(const QRect& canvasArea);
    // Makes sure that what was marked goes to the toolkit once the handler has returned, and
    // that `beforeRepaint` runs just before, even when nothing was marked.
    void repaintSoon();
    std::function<void()> beforeRepaint;
    void insertOverlay(Overlay* overlay);
    // Paints the image and the overlays of `canvasArea` with the painter's origin at the
    // drawing area's top-left; printing uses it as well as the screen.
    void paintContents(QPainter& painter, const QRect& canvasArea) const;
    // While set, this label's text is painted black whatever its own colour, so that a page
    // printed meanwhile shows what the screen keeps inconspicuous; nullptr ends it.
    void setBlackText(const LabelOverlay* label) { blackText_ = label; }

    Canvas::PointerHandler pressed, moved, released;

    void overlayMoved(const Footprint& before, const Footprint& after) override;
    SizeF measureText(const FontSpec& font, const std::string& text) override;

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void deliver(const Canvas::PointerHandler& handler, int button, QMouseEvent* event);
    // The translation by which a painter moves canvas pixels onto its device, where it is
    // one by whole pixels.
    static std::optional<QPoint> wholeShift(const QTransform& device);
    void repaintArea(const QRect& canvasArea);
    // Lays into the image the visible overlays at the bottom, as long as each is a circle held
    // as pixels. Returns the index of the first overlay to paint above them, 0 where none is
    // laid. A circle right above them is the one that may be captured next.
    std::size_t composeShown(QPoint shift) const;
    void paintImage(QPainter& painter, const QRect& area) const;
    // The overlays from `from` up; through a painter that moves by whole pixels, `shift`.
    void paintOverlays(QPainter& painter, const QRect& area, std::size_t from,
                       std::optional<QPoint> shift) const;

    mutable QImage image_;
    std::vector<Overlay*> overlays_;  // bottom first
    RectSet<16> dirty_;
    bool dirtyPosted_ = false;
    const LabelOverlay* blackText_ = nullptr;
    mutable LaidOutCaptions captions_;
    mutable LaidOutlines outlines_;
    // The screen's painter, the first to paint, sees the image with outlines laid into it.
    std::optional<QPoint> servedShift_;
    long paints_ = 0;  // the screen's paints so far
    mutable std::vector<const ShapeOverlay*> laidNow_;
    mutable const ShapeOverlay* candidate_ = nullptr;
};
