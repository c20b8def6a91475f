// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "support/CanvasPixels.h"

namespace {

constexpr Rgb kWhite = 0xFFFFFF, kRed = 0xFF0000;

long count(const std::vector<Rgb>& pixels, Rgb colour)
{
    return std::count(pixels.begin(), pixels.end(), colour);
}

// A wedge as the painter makes one: outline, fill from inside, outline again in white.
void wedge(Canvas& canvas, float radius)
{
    canvas.setDrawWidth(1);
    canvas.circle(60, 50, radius, 9);
    canvas.line(20, 50, 100, 50, 9);
    canvas.setFillSolid(true);
    canvas.setFillColour(12);
    canvas.floodFill(60, 40, 9);
    canvas.setFillSolid(false);
    canvas.circle(60, 50, radius, 15);
    canvas.line(20, 50, 100, 50, 15);
}

class RememberedPictureTest : public ::testing::Test {
protected:
    void paintRemembered(float radius)
    {
        const double key[] = {radius};
        canvas.paintRemembered(key, [&] {
            ++painted;
            wedge(canvas, radius);
        });
    }

    // The same wedge painted on a canvas of its own, from a blank start.
    static std::vector<Rgb> paintedAfresh(float radius)
    {
        Canvas fresh{120, 100, kWhite};
        wedge(fresh, radius);
        return pixelsOf(fresh);
    }

    Canvas canvas{120, 100, kWhite};
    int painted = 0;
};

}  // namespace

// Painted twice running with the same key and the same settings on a blank canvas (the first
// round starts from other settings), the picture is laid from memory from then on: the same
// pixels and the same drawing settings as painting it.
TEST_F(RememberedPictureTest, APictureSeenTwiceIsLaidAgainPixelForPixel)
{
    const std::vector<Rgb> expected = paintedAfresh(30);
    ASSERT_GT(count(expected, kRed), 500);
    for (int round = 0; round < 6; ++round) {
        canvas.clear();
        ASSERT_EQ(count(pixelsOf(canvas), kWhite), 120 * 100);
        const int before = painted;
        paintRemembered(30);
        EXPECT_EQ(pixelsOf(canvas), expected) << "round " << round;
        EXPECT_EQ(painted, round < 3 ? before + 1 : before) << "round " << round;
    }
    EXPECT_EQ(canvas.drawWidth(), 1);
    EXPECT_FALSE(canvas.fillSolid());
    EXPECT_EQ(canvas.fillColour(), 12);
}

TEST_F(RememberedPictureTest, AnotherKeyIsPaintedAnew)
{
    for (int round = 0; round < 4; ++round) {
        canvas.clear();
        paintRemembered(30);
    }
    const int before = painted;
    canvas.clear();
    paintRemembered(20);
    EXPECT_EQ(painted, before + 1);
    EXPECT_EQ(pixelsOf(canvas), paintedAfresh(20));
}

// On a canvas that holds something already, the picture is painted over it as always.
TEST_F(RememberedPictureTest, OverWhatTheCanvasHoldsThePictureIsPainted)
{
    for (int round = 0; round < 4; ++round) {
        canvas.clear();
        paintRemembered(30);
    }
    canvas.clear();
    canvas.setDrawWidth(3);
    canvas.line(0, 45, 119, 45, 0);
    canvas.setDrawWidth(1);
    const int before = painted;
    paintRemembered(30);
    EXPECT_EQ(painted, before + 1);

    Canvas direct{120, 100, kWhite};
    direct.setDrawWidth(3);
    direct.line(0, 45, 119, 45, 0);
    wedge(direct, 30);
    EXPECT_EQ(pixelsOf(canvas), pixelsOf(direct));
}
