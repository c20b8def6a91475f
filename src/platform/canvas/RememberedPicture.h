// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <vector>

#include "platform/canvas/CanvasMark.h"
#include "platform/canvas/repaint/PixelRuns.h"
#include "platform/canvas/repaint/RectSet.h"

// A picture that the canvas painted on a blank image, kept as its pixels so that the same
// picture is laid down again instead of painted, and where it stands on the image and on the
// screen.
struct RememberedPicture {
    std::vector<double> key;  // the drawing settings it started from, then the caller's key
    bool kept = false;
    PixelRuns pixels;
    std::vector<CanvasMark> marks;  // what painting it drew
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
    // Its pixels lie on the image, under whatever was drawn since.
    bool laid = false;
    // A clear took it off the image, and the screen is still to be told.
    bool wipeUntold = false;
    // Marked for repaint, where it lies, since it was laid: where the screen shows it no more.
    RectSet<16> drawnOver;

    bool covers(const QRect& area) const
    {
        return (laid || wipeUntold) && pixels.cover().intersects(area);
    }
};
