// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/Colour.h"
#include "platform/Geometry.h"

class Overlay;

// Where an overlay may paint: within `bounds`, and for a segment only within `reach` of the
// segment from (x1, y1) to (x2, y2), which is far less than its bounds when it runs aslant.
struct Footprint {
    RectF bounds;
    bool segment = false;  // a line from (x1, y1) to (x2, y2)
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float reach = 0;
    bool rim = false;  // the outline of a circle round (x1, y1) with radius x2
};

// What an overlay needs of the canvas that shows it.
class OverlayHost {
public:
    virtual void overlayMoved(const Footprint& before, const Footprint& after) = 0;
    virtual SizeF measureText(const FontSpec& font, const std::string& text) = 0;

protected:
    ~OverlayHost() = default;
};

// An object above the canvas image: moved, shown and hidden by its properties.
// Every change marks the area it covered before and covers now as needing a repaint.
class Overlay {
public:
    enum class Kind { Line, Shape, Label };

    Overlay(OverlayHost& host, Kind kind, int depth) : host_(host), kind_(kind), depth_(depth) {}
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay() = default;

    Kind kind() const { return kind_; }
    // Larger depths lie above smaller ones.
    int depth() const { return depth_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The area the overlay paints, in canvas pixels, whether shown or not.
    virtual RectF bounds() const = 0;
    virtual Footprint footprint() const { return {bounds()}; }

protected:
    // Applies a change of the overlay's properties and marks what it touched.
    template <class Change>
    void change(Change&& apply)
    {
        const Footprint before = visible_ ? footprint() : Footprint{};
        apply();
        host_.overlayMoved(before, visible_ ? footprint() : Footprint{});
    }
    OverlayHost& host() { return host_; }

private:
    OverlayHost& host_;
    Kind kind_;
    int depth_;
    bool visible_ = true;
};

class LineOverlay : public Overlay {
public:
    LineOverlay(OverlayHost& host, int depth, Rgb colour, int width)
        : Overlay(host, Kind::Line, depth), colour_(colour), width_(width) {}

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    Rgb colour() const { return colour_; }
    int width() const { return width_; }

    void setStart(float x, float y) { change([&] { x1_ = x; y1_ = y; }); }
    void setEnd(float x, float y) { change([&] { x2_ = x; y2_ = y; }); }
    void setEnds(float xa, float ya, float xb, float yb)
    {
        change([&] { x1_ = xa; y1_ = ya; x2_ = xb; y2_ = yb; });
    }
    void setColour(Rgb c) { change([&] { colour_ = c; }); }

    RectF bounds() const override;
    Footprint footprint() const override;

private:
    // Room for the pen on every side, and for rounding to whole pixels.
    float reach() const { return static_cast<float>(width_) / 2 + 2; }

    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Rgb colour_;
    int width_;
};

class ShapeOverlay : public Overlay {
public:
    enum class Form { CircleOutline, FilledCircle, FilledSquare };

    struct Style {
        Form form = Form::CircleOutline;
        Rgb border = 0x000000;
        int borderWidth = 1;
        Rgb fill = 0x000000;
    };

    ShapeOverlay(OverlayHost& host, int depth, const Style& style)
        : Overlay(host, Kind::Shape, depth), style_(style) {}

    const Style& style() const { return style_; }
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }

    void setLeft(float v) { change([&] { left_ = v; }); }
    void setTop(float v) { change([&] { top_ = v; }); }
    void setWidth(float v) { change([&] { width_ = v; }); }
    void setHeight(float v) { change([&] { height_ = v; }); }
    void setCorner(float left, float top) { change([&] { left_ = left; top_ = top; }); }
    void setBounds(float left, float top, float width, float height)
    {
        change([&] {
            left_ = left;
            top_ = top;
            width_ = width;
            height_ = height;
        });
    }

    RectF bounds() const override;
    Footprint footprint() const override;

private:
    Style style_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A label that sizes itself to its caption and paints an opaque background.
class LabelOverlay : public Overlay {
public:
    struct Style {
        FontSpec font;
        Rgb text = 0x000000;
        Rgb background = 0xFFFFFF;
    };

    LabelOverlay(OverlayHost& host, int depth, const Style& style)
        : Overlay(host, Kind::Label, depth), style_(style) {}

    const Style& style() const { return style_; }
    float left() const { return left_; }
    float top() const { return top_; }
    SizeF size() const { return size_; }
    const std::string& caption() const { return caption_; }

    void setLeft(float v) { change([&] { left_ = v; }); }
    void setTop(float v) { change([&] { top_ = v; }); }
    void setCorner(float left, float top) { change([&] { left_ = left; top_ = top; }); }
    void setCaption(const std::string& text);

    RectF bounds() const override;

private:
    Style style_;
    float left_ = 0, top_ = 0;
    SizeF size_;
    std::string caption_;
};
