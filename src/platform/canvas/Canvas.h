// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/canvas/CanvasKey.h"
#include "platform/canvas/CanvasPointer.h"
#include "platform/canvas/FloodFill.h"
#include "platform/canvas/Overlay.h"

class CanvasWidget;
struct CanvasContents;

// The drawing surface: a persistent image that keeps what is drawn into it, with overlays above.
// Colours of drawing operations are palette indices; coordinates are canvas pixels, origin at
// the top-left of the drawing area. Clearing and filling never touch the overlays.
class Canvas {
public:
    using PointerHandler = ::PointerHandler;

    Canvas(int width, int height, Rgb background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;

    void clear();
    void line(float x1, float y1, float x2, float y2, int colour);
    void circle(float x, float y, float radius, int colour);
    void setDrawWidth(int pixels);
    int drawWidth() const;
    void setFillSolid(bool solid);
    bool fillSolid() const;
    void setFillColour(int colour);
    int fillColour() const;
    // Paints the region around the seed bounded by `boundary`, while the fill style is solid.
    void floodFill(int x, int y, int boundary);
    Rgb pixel(int x, int y) const;

    // Drawing done in one go while a Batch lives: one painter serves every operation; a line
    // or circle drawn again before anything reads the image (a fill, say) is painted only the
    // last time, and not at all in the background colour where the image holds nothing else;
    // an outline drawn again in the background colour before the batch ends, over pixels that
    // had the background colour when it began, is not repainted at all.
    class Batch {
    public:
        explicit Batch(Canvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Canvas& canvas_;
    };

    // What is painted on a blank canvas depends on nothing but the drawing: `paint` draws a
    // picture, and once it has been painted twice running with the same `key` on a blank
    // canvas, later calls with that key lay down its pixels again instead. The key must tell
    // apart everything that changes what `paint` draws. Elsewhere `paint` simply runs.
    template <class Paint>
    void paintRemembered(std::span<const double> key, Paint&& paint)
    {
        ++changes_;
        switch (recall(key)) {
        case Recall::Replayed:
            return;
        case Recall::Paint:
            paint();
            return;
        case Recall::PaintAndKeep:
            paint();
            keepPicture();
            return;
        }
    }

    // What the image holds, kept compactly to be laid down again exactly: its pixels, the
    // record of what drew them and the drawing settings. The record shares the marks it
    // begins with with those of `earlier`, the contents kept before.
    std::shared_ptr<const CanvasContents> contents(const CanvasContents* earlier) const;
    // The image as `contents` kept it, drawn anew from its record where the resolution has
    // changed since; all of the canvas is repainted.
    void restore(const CanvasContents& contents);
    // Counts what may have changed the image or the drawing settings: while it stays, the
    // contents stay.
    std::uint64_t changes() const { return changes_; }

    // Overlays; the depth orders them, larger depths above.
    LineOverlay& addLine(int depth, Rgb colour, int width);
    // A new member of a line array: the model's colour and width, hidden.
    LineOverlay& addLineLike(const LineOverlay& model, int depth);
    ShapeOverlay& addShape(int depth, const ShapeOverlay::Style& style);
    LabelOverlay& addLabel(int depth, const LabelOverlay::Style& style);

    // What a screen reader announces for the canvas, and the longer text it reads on request;
    // a change of either is announced.
    void setAccessibleName(const std::string& name);
    // The description is built by `describe` once the handler has returned, however often it
    // was asked for on the way.
    void setAccessibleDescription(std::function<std::string()> describe);
    // The overlay is shown on the screen and printed, but left out of the figure when it is
    // copied or exported (a pupil's name, a tool's outline, a handle).
    void keepOutOfExports(const Overlay& overlay);

    void onPointerDown(PointerHandler handler);
    void onPointerMove(PointerHandler handler);
    void onPointerUp(PointerHandler handler);
    // Keys pressed while the canvas has the focus, and the focus coming and going; Tab
    // reaches the canvas, a click does not give it the focus.
    void onKey(KeyHandler handler);
    void onFocus(FocusHandler handler);
    // The overlay is painted on the screen only: never printed, copied or exported, and never
    // held as pixels (a focus mark).
    void showOnScreenOnly(const Overlay& overlay);

    CanvasWidget& widget();

private:
    enum class Recall { Replayed, Paint, PaintAndKeep };
    Recall recall(std::span<const double> key);
    void keepPicture();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint64_t changes_ = 0;
};
