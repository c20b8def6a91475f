// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/window/WindowLayout.h"

namespace {

// A window of reading matter over its owner: centred on it, no larger than the screen's room
// with its frame, and kept inside that room, frame and all.
TEST(PlacedOver, CentresOnTheOwnerShrinksToTheRoomAndKeepsInsideIt)
{
    const QMargins frame(1, 10, 1, 3);
    const QRect screen(0, 0, 960, 540);
    struct Case {
        const char* what;
        QSize wanted;
        QRect over;
        QRect room;
        QRect expected;  // without the frame
    };
    const Case cases[] = {
        {"fits", {400, 300}, {0, 0, 960, 540}, screen, {280, 123, 400, 300}},
        {"taller than the room", {640, 680}, {0, 0, 782, 540}, screen, {71, 10, 640, 527}},
        {"owner near the right edge", {400, 300}, {700, 100, 200, 100}, screen,
         {559, 10, 400, 300}},
        {"owner off the top left", {400, 300}, {-300, -300, 100, 100}, screen,
         {1, 10, 400, 300}},
        {"on a screen to the right", {400, 300}, {1920, 0, 960, 540}, screen.translated(1920, 0),
         {2200, 123, 400, 300}},
        {"room smaller than the frame", {400, 300}, {0, 0, 960, 540}, {0, 0, 2, 12},
         {1, 10, 1, 1}},
    };
    for (const Case& c : cases) {
        const QRect placed = placedOver(c.wanted, frame, c.over, c.room);
        EXPECT_EQ(placed, c.expected) << c.what << ": " << placed.x() << "," << placed.y() << " "
                                      << placed.width() << "x" << placed.height();
    }
}

}  // namespace
