// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/Overlay.h"

#include <algorithm>
#include <cmath>

// Works out where overlays may paint and tells the host which area a change touches. Showing and
// hiding both report the overlay's footprint as the area before, with an empty one after.
void Overlay::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    const Footprint area = footprint();
    visible_ = visible;
    host_.overlayMoved(area, Footprint{});
}

RectF LineOverlay::bounds() const
{
    const float margin = reach();
    return {std::min(x1_, x2_) - margin, std::min(y1_, y2_) - margin,
            std::max(x1_, x2_) + margin, std::max(y1_, y2_) + margin};
}

Footprint LineOverlay::footprint() const { return {bounds(), true, x1_, y1_, x2_, y2_, reach()}; }

RectF ShapeOverlay::bounds() const
{
    const float margin = static_cast<float>(style_.borderWidth) + 2;
    return {left_ - margin, top_ - margin, left_ + width_ + margin, top_ + height_ + margin};
}

// An outlined circle covers little of its bounds: only its rim, the border's width about the
// border's middle, with room for rounding to whole pixels.
Footprint ShapeOverlay::footprint() const
{
    if (style_.form != Form::CircleOutline)
        return {bounds()};
    const float border = static_cast<float>(style_.borderWidth);
    // For a box of 100 by 100 with a border of 4, the radius is 50 - 2 = 48 and the reach 5, so
    // the rim lies between 43 and 53 from the centre.
    Footprint rim{bounds(), false, left_ + width_ / 2, top_ + height_ / 2,
                  std::min(width_, height_) / 2 - border / 2, 0, border / 2 + 3};
    rim.rim = true;
    return rim;
}

void LabelOverlay::setCaption(const std::string& text)
{
    // Measured inside the change, so that the footprint taken afterwards already has the new size.
    change([&] {
        caption_ = text;
        size_ = host().measureText(style_.font, caption_);
    });
}

RectF LabelOverlay::bounds() const
{
    // Painting rounds the corner to whole pixels, which can move the box by half a pixel.
    return {left_ - 1, top_ - 1, left_ + size_.width + 1, top_ + size_.height + 1};
}
