#pragma once
#include <QFrame>
#include <QImage>
#include <functional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/OverlayPainting.h"
#include "platform/RectSet.h"

// The Qt side of the canvas: shows the image and the overlays, and reports pointer events.
class CanvasWidget : public QFrame, public OverlayHost {
public:
    static constexpr int border = 2;

    CanvasWidget(int width, int height);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Marks an area of the drawing area, in canvas pixels, as needing a repaint. What a
    // handler marks reaches the toolkit as a few rectangles once it has returned.
    void invalidate(const QRect& canvasArea);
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
    void paintImage(QPainter& painter, const QRect& area) const;
    void paintOverlays(QPainter& painter, const QRect& area) const;

    QImage image_;
    std::vector<Overlay*> overlays_;  // bottom first
    RectSet<16> dirty_;
    bool dirtyPosted_ = false;
    const LabelOverlay* blackText_ = nullptr;
    mutable LaidOutCaptions captions_;
};
