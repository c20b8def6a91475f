#pragma once
#include <functional>
#include <memory>

#include "platform/Colour.h"
#include "platform/FloodFill.h"
#include "platform/Geometry.h"
#include "platform/Overlay.h"

class CanvasWidget;

// The drawing surface: a persistent image that keeps what is drawn into it, with overlays above.
// Colours of drawing operations are palette indices; coordinates are canvas pixels, origin at
// the top-left of the drawing area. Clearing and filling never touch the overlays.
class Canvas {
public:
    // 1 left, 2 right, 4 middle; the position in canvas pixels, fractional.
    using PointerHandler = std::function<void(int button, float x, float y)>;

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

    // Overlays; the depth orders them, larger depths above.
    LineOverlay& addLine(int depth, Rgb colour, int width);
    // A new member of a line array: the model's colour and width, hidden.
    LineOverlay& addLineLike(const LineOverlay& model, int depth);
    ShapeOverlay& addShape(int depth, const ShapeOverlay::Style& style);
    LabelOverlay& addLabel(int depth, const LabelOverlay::Style& style);

    // What a screen reader announces for the canvas, and the longer text it reads on request;
    // a change of either is announced.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);

    void onPointerDown(PointerHandler handler);
    void onPointerMove(PointerHandler handler);
    void onPointerUp(PointerHandler handler);

    CanvasWidget& widget();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
