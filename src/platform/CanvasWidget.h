// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The translation by which a painter moves canvas pixels onto its device, where it is
    // one by whole pixels.
    static std::optional<QPoint> wholeShift(const QTransform& device);
    // Lays into the image the held outlines that no painted overlay beneath them overlaps, for
    // the screen's painter, which moves canvas pixels by `shift`; tells each overlay's role.
    void composeShown(QPoint shift);
    void paintImage(QPainter& painter, const QRect& area) const;
    // The overlays not laid into the image, for the screen's painter (`served`, by the roles
    // composeShown gave them) or for any other (all of them).
    void paintOverlays(QPainter& painter, const QRect& area,
                       std::optional<QPoint> served) const;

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
    // Each overlay's part in the screen's last paint: laid into the image, or painted, and
    // if so maybe captured to be laid from the next paint on.
    enum class Role : char { Painted, Capturable, Laid };
    std::vector<Role> role_;
    std::vector<const Overlay*> laidNow_;
    std::vector<QRect> paintedBeneath_;
};
