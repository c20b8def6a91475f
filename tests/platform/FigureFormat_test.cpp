// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/output/FigureFormat.h"

namespace {

// Runs figurePathFor over a table of typed names and chosen formats and compares both the path and
// the format it gives. A name that already ends in a dot and a known format keeps its text and
// decides the format, whatever was chosen.
TEST(FigureFormat, FollowsTheNamesEndingOrAddsTheChosenOne)
{
    struct Case {
        const char* typed;
        FigureFormat chosen;
        const char* path;
        FigureFormat format;
    };
    // 図.png.bak counts by its last ending, so it becomes 図.png.bak.svg; 図png has no dot and gets
    // .pdf added.
    const Case cases[] = {
        {"図", FigureFormat::Png, "図.png", FigureFormat::Png},
        {"図", FigureFormat::Svg, "図.svg", FigureFormat::Svg},
        {"図", FigureFormat::Pdf, "図.pdf", FigureFormat::Pdf},
        {"/home/t/図.svg", FigureFormat::Png, "/home/t/図.svg", FigureFormat::Svg},
        {"図.PDF", FigureFormat::Png, "図.PDF", FigureFormat::Pdf},
        {"図.Png", FigureFormat::Svg, "図.Png", FigureFormat::Png},
        {"図.txt", FigureFormat::Pdf, "図.txt.pdf", FigureFormat::Pdf},
        {"図.png.bak", FigureFormat::Svg, "図.png.bak.svg", FigureFormat::Svg},
        {"図png", FigureFormat::Pdf, "図png.pdf", FigureFormat::Pdf},
        {"週末.jpg", FigureFormat::Png, "週末.jpg.png", FigureFormat::Png},
    };
    for (const Case& c : cases) {
        const FigurePath file = figurePathFor(c.typed, c.chosen);
        EXPECT_EQ(file.path, c.path) << c.typed;
        EXPECT_EQ(file.format, c.format) << c.typed;
    }
}

}  // namespace
