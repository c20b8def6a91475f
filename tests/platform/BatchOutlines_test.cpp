// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "support/CanvasPixels.h"
#include "support/SolidFill.h"

namespace {

constexpr Rgb kWhite = 0xFFFFFF;
// Drawing calls take these palette indices, while the canvas background and the pixels read back
// are RGB values, so white is needed in both forms.
constexpr int kGrey = 8, kRed = 12, kBlue = 9, kWhiteIndex = 15;

struct Drawing {
    std::string name;
    bool memoFirst;  // a grey stroke drawn before, outside the batch
    std::function<void(Canvas&)> draw;
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure message
// instead of dumping the bytes of the struct.
void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }

const Drawing kDrawings[] = {
    {"outlineThenWhiteOnBlank", false,
     [](Canvas& c) {
         c.circle(60, 50, 30, kRed);
         c.line(20, 50, 100, 50, kRed);
         c.circle(60, 50, 30, kWhiteIndex);
         c.line(20, 50, 100, 50, kWhiteIndex);
     }},
    {"whiteOverTheMemoErasesIt", true,
     [](Canvas& c) {
         c.line(10, 20, 110, 80, kRed);
         c.line(10, 20, 110, 80, kWhiteIndex);
     }},
    {"anotherOutlineBetweenStays", false,
     [](Canvas& c) {
         c.line(10, 50, 110, 50, kRed);
         // The blue line crosses the red one at (60, 50). The white line drawn last must cut it
         // there and leave the rest of it blue.
         c.line(60, 5, 60, 95, kBlue);
         c.line(10, 50, 110, 50, kWhiteIndex);
     }},
    {"aFillBetweenSeesTheOutline", false,
     [](Canvas& c) {
         c.circle(60, 50, 30, kRed);
         // The fill needs the red circle in the image already. Were the outline still waiting,
         // nothing would bound the fill.
         fillFrom(c, 60, 50, kRed, kBlue);
         c.circle(60, 50, 30, kWhiteIndex);
     }},
    {"aWedgeOverTheMemo", true,
     [](Canvas& c) {
         c.circle(60, 50, 30, kRed);
         c.line(20, 50, 100, 50, kRed);
         // The seed lies above the chord. The grey stroke runs above row 50 up to about column 39,
         // so it enters this half of the disc and the fill has to treat it as the plain drawing
         // does.
         fillFrom(c, 60, 40, kRed, kRed);
         c.circle(60, 50, 30, kWhiteIndex);
         c.line(20, 50, 100, 50, kWhiteIndex);
     }},
    {"drawnThreeTimesTheLastColourStays", false,
     [](Canvas& c) {
         c.circle(60, 50, 20, kRed);
         c.circle(60, 50, 20, kWhiteIndex);
         c.circle(60, 50, 20, kBlue);
     }},
    {"anotherWidthIsAnotherOutline", false,
     [](Canvas& c) {
         c.setDrawWidth(4);
         c.line(10, 50, 110, 50, kRed);
         // The ends are the same but the stroke is thinner, so white clears only the middle and
         // red remains beside it. Matching outlines by their ends alone would lose that red.
         c.setDrawWidth(1);
         c.line(10, 50, 110, 50, kWhiteIndex);
     }},
};

class BatchOutlines : public ::testing::TestWithParam<Drawing> {
protected:
    static std::vector<Rgb> drawn(bool inBatch)
    {
        Canvas canvas{120, 100, kWhite};
        canvas.setDrawWidth(1);
        if (GetParam().memoFirst)
            canvas.line(0, 45, 119, 60, kGrey);
        if (inBatch) {
            // The batch lasts as long as this named object. It ends at the closing brace, before
            // the pixels are read below; an unnamed temporary would end before anything was drawn.
            const Canvas::Batch batch(canvas);
            GetParam().draw(canvas);
        } else {
            GetParam().draw(canvas);
        }
        return pixelsOf(canvas);
    }
};

}  // namespace

// Outlines in a batch wait to be painted, and only the last drawing of each is: the image is
// the same as drawing every one of them in turn.
TEST_P(BatchOutlines, LeaveTheImageOfDrawingEachInTurn)
{
    const std::vector<Rgb> plain = drawn(false);
    EXPECT_EQ(drawn(true), plain);
}

INSTANTIATE_TEST_SUITE_P(Drawings, BatchOutlines, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return info.param.name; });

// Read in the middle of a batch, the image holds what was drawn so far.
TEST(BatchOutlinesRead, APixelReadInABatchShowsTheOutline)
{
    Canvas canvas{120, 100, kWhite};
    canvas.setDrawWidth(3);
    const Canvas::Batch batch(canvas);
    canvas.line(10, 50, 110, 50, kRed);
    EXPECT_NE(canvas.pixel(60, 50), kWhite);
    // The read above already forced the red line into the image, so this white one can't simply
    // replace a waiting outline: it has to be painted over the red.
    canvas.line(10, 50, 110, 50, kWhiteIndex);
    EXPECT_EQ(canvas.pixel(60, 50), kWhite);
}
