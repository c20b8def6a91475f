#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FloodFill.h"

namespace {

// Pictures drawn in characters: '#' boundary, '.' white, 'g' green, 'r' the fill colour.
constexpr std::uint32_t kBoundary = 0xFF0000FF, kWhite = 0xFFFFFFFF, kGreen = 0xFF00FF00,
                        kFill = 0xFFFF0000;
// Each row has one pixel more than the picture is wide, which no fill may touch.
constexpr std::uint32_t kPadding = 0xFF123456;

using Picture = std::vector<std::string>;

std::uint32_t colourOf(char c)
{
    switch (c) {
    case '#':
        return kBoundary;
    case 'g':
        return kGreen;
    case 'r':
        return kFill;
    default:
        return kWhite;
    }
}

char charOf(std::uint32_t colour)
{
    switch (colour) {
    case kBoundary:
        return '#';
    case kGreen:
        return 'g';
    case kFill:
        return 'r';
    case kWhite:
        return '.';
    default:
        return '?';
    }
}

class Pixels {
public:
    explicit Pixels(const Picture& picture)
        : width_(static_cast<int>(picture.front().size())),
          height_(static_cast<int>(picture.size())),
          data_(static_cast<std::size_t>(height_) * (width_ + 1), kPadding)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                data_[index(x, y)] = colourOf(picture[y][x]);
    }

    PixelBuffer buffer() { return {data_.data(), width_, height_, width_ + 1}; }

    Picture picture() const
    {
        Picture rows(height_, std::string(width_, ' '));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                rows[y][x] = charOf(data_[index(x, y)]);
        return rows;
    }

    bool paddingIntact() const
    {
        for (int y = 0; y < height_; ++y) {
            if (data_[index(width_, y)] != kPadding)
                return false;
        }
        return true;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * (width_ + 1) + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> data_;
};

struct FillCase {
    std::string name;
    Picture before;
    int x, y;
    Picture after;
    PixelRect painted;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

const PixelRect kNothing{};

const Picture kBox = {
    "#####.",
    "#.g.#.",
    "#...#.",
    "#####.",
};

const FillCase kCases[] = {
    {"ClosedBoxFillsItsInsideOnly", kBox, 2, 2,
     {"#####.", "#rrr#.", "#rrr#.", "#####."}, {1, 1, 3, 2}},
    {"DiagonalBoundaryDoesNotLeak",
     {"..#...", ".#.#..", "#...#.", ".#.#..", "..#..."}, 2, 2,
     {"..#...", ".#r#..", "#rrr#.", ".#r#..", "..#..."}, {1, 1, 3, 3}},
    {"SeedOnTheBoundaryPaintsNothing", kBox, 0, 1, kBox, kNothing},
    {"SeedLeftOfTheImagePaintsNothing", kBox, -1, 1, kBox, kNothing},
    {"SeedRightOfTheImagePaintsNothing", kBox, 6, 1, kBox, kNothing},
    {"SeedBelowTheImagePaintsNothing", kBox, 2, 4, kBox, kNothing},
    {"FillColourAlreadyInsideDoesNotStopTheFill",
     {"#######", "#..r..#", "#..r..#", "#######"}, 1, 1,
     {"#######", "#rrrrr#", "#rrrrr#", "#######"}, {1, 1, 5, 2}},
    {"SeedOnTheFillColourStillFillsTheRegion",
     {"#######", "#..r..#", "#..r..#", "#######"}, 3, 1,
     {"#######", "#rrrrr#", "#rrrrr#", "#######"}, {1, 1, 5, 2}},
    {"ArmsReachedOnlyFromBelowAreFilled",
     {"#######", "#.#.#.#", "#.#.#.#", "#.....#", "#######"}, 1, 1,
     {"#######", "#r#r#r#", "#r#r#r#", "#rrrrr#", "#######"}, {1, 1, 5, 3}},
    {"NoBoundaryFillsTheWholeImage", {"...", ".g.", "..."}, 0, 0, {"rrr", "rrr", "rrr"},
     {0, 0, 2, 2}},
};

void expectPainted(const PixelRect& actual, const PixelRect& expected)
{
    if (expected.empty()) {
        EXPECT_TRUE(actual.empty());
        return;
    }
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

class FloodFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFills, PaintTheFourConnectedRegionAndReportWhere)
{
    const FillCase& c = GetParam();
    Pixels pixels(c.before);
    FloodFill filler;
    const PixelRect painted = filler.fill(pixels.buffer(), c.x, c.y, kBoundary, kFill);
    EXPECT_EQ(pixels.picture(), c.after);
    EXPECT_TRUE(pixels.paddingIntact());
    expectPainted(painted, c.painted);
}

INSTANTIATE_TEST_SUITE_P(Platform, FloodFills, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The canvas keeps one filler for every fill: nothing of one fill may stay for the next.
TEST(FloodFill, OneFillerServesFillAfterFill)
{
    FloodFill filler;
    for (int round = 0; round < 2; ++round) {
        for (const FillCase& c : kCases) {
            Pixels pixels(c.before);
            filler.fill(pixels.buffer(), c.x, c.y, kBoundary, kFill);
            EXPECT_EQ(pixels.picture(), c.after) << c.name << " in round " << round;
        }
    }
}

}  // namespace
