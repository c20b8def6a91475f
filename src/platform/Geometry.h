// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain geometry of the platform vocabulary, in canvas or window pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct RectF {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool empty() const { return !(left < right && top < bottom); }
};

struct SizeF {
    float width = 0;
    float height = 0;
};

// A text face as the window names it; the platform picks an installed face of the same kind.
enum class Face { Default, Gothic, Mincho };

struct FontSpec {
    Face face = Face::Default;
    double points = 9;
    bool bold = false;
};
