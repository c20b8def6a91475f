// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas/FloodFill.h"

namespace {

// Pictures drawn in characters: '#' boundary, '.' white, 'g' green, 'r' the fill colour.
constexpr std::uint32_t kBoundary = 0xFF0000FF, kWhite = 0xFFFFFFFF, kGreen = 0xFF00FF00,
                        kFill = 0xFFFF0000;
// Each row has one pixel more than the picture is wide, which no fill may touch.
constexpr std::uint32_t kPadding = 0xFF123456;

using Picture = std::vector<std::string>;

// Where a fill painted, as the smallest rectangle round it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;  // inclusive; right < left means nothing was painted
    int bottom = -1;

    // The columns alone decide: the defaults put right one short of left, so a PixelRect{} is
    // empty.
    bool empty() const { return right < left; }
};

// The rectangle round the runs the filler says it painted.
PixelRect boundsOf(const std::vector<FloodFill::Run>& runs)
{
    if (runs.empty())
        return {};
    // Starts from the first run, not from a default rectangle, whose left and top of 0 would win
    // every minimum and pull the bounds to the corner.
    PixelRect bounds{runs.front().left, runs.front().y, runs.front().right, runs.front().y};
    for (const FloodFill::Run& run : runs)
        bounds = {std::min(bounds.left, run.left), std::min(bounds.top, run.y),
                  std::max(bounds.right, run.right), std::max(bounds.bottom, run.y)};
    return bounds;
}

// Any character without a case counts as white, not just '.', so a mistyped picture is not noticed
// here.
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

// Turns the four known colours back into their characters. Anything else becomes '?', which no
// expected picture holds, so a stray colour shows up as a mismatch.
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

// A picture as pixels in memory, with rows one pixel longer than the picture is wide. A fill that
// mistakes the row length for the width, or runs past the right edge, changes the padding or lands
// in the wrong place.
class Pixels {
public:
    // The picture needs at least one row, and its rows must be as long as the first. The size of
    // data_ is worked out from width_ and height_, so those two must stay declared before it.
    explicit Pixels(const Picture& picture)
        : width_(static_cast<int>(picture.front().size())),
          height_(static_cast<int>(picture.size())),
          data_(static_cast<std::size_t>(height_) * (width_ + 1), kPadding)
    {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                data_[index(x, y)] = colourOf(picture[y][x]);
    }

    // The last value is the distance from one row to the next, in pixels: 7 for a picture 6 wide.
    // The buffer points into data_ and is good only as long as this object lives.
    PixelBuffer buffer() { return {data_.data(), width_, height_, width_ + 1}; }

    // Leaves the padding out, so a fill that spilled into it is caught by paddingIntact() alone.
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
    // With a width of 6, the pixel at 2, 1 is at 1 * 7 + 2 = 9; x may equal the width, which gives
    // the row's padding.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * (width_ + 1) + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> data_;
};

// One fill: the picture before, the seed x, y, which may lie outside it, the picture after, and
// the rectangle painted.
struct FillCase {
    std::string name;
    Picture before;
    int x, y;
    Picture after;
    PixelRect painted;
};

// GoogleTest finds this by its argument type and prints the name in place of the object's bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

const PixelRect kNothing{};

// The inside is columns 1 to 3 of rows 1 and 2. The white column at the right lies outside the box
// and shows whether a fill got out.
const Picture kBox = {
    "#####.",
    "#.g.#.",
    "#...#.",
    "#####.",
};

// The names become test names, so they must differ and hold no spaces. Seeds at -1, 6 and 4 are
// the first positions beyond the left, right and bottom of kBox; column 6 is the padding, which a
// missing check of the width would paint. In the diamond the boundary pixels touch at corners
// only, so stepping diagonally would leak.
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
    // Where nothing is expected, the position of an empty rectangle means nothing, so just its
    // emptiness is compared.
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
    filler.fill(pixels.buffer(), c.x, c.y, kBoundary, kFill);
    EXPECT_EQ(pixels.picture(), c.after);
    EXPECT_TRUE(pixels.paddingIntact());
    expectPainted(boundsOf(filler.runs()), c.painted);
}

INSTANTIATE_TEST_SUITE_P(Platform, FloodFills, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The canvas keeps one filler for every fill: nothing of one fill may stay for the next.
TEST(FloodFill, OneFillerServesFillAfterFill)
{
    FloodFill filler;
    // The second round puts the first case after the last as well, so every case is also run on a
    // filler that has been used, after pictures of other sizes and after seeds that paint nothing.
    for (int round = 0; round < 2; ++round) {
        for (const FillCase& c : kCases) {
            Pixels pixels(c.before);
            filler.fill(pixels.buffer(), c.x, c.y, kBoundary, kFill);
            EXPECT_EQ(pixels.picture(), c.after) << c.name << " in round " << round;
        }
    }
}

// The fill written the plainest way: a breadth-first walk with a map of visited pixels.
PixelRect referenceFill(std::vector<std::uint32_t>& pixels, int width, int height, int x, int y,
                        std::uint32_t boundary, std::uint32_t colour)
{
    PixelRect painted;
    const auto at = [width](int px, int py) { return static_cast<std::size_t>(py) * width + px; };
    // The bounds are tested before the pixel is read, since a seed outside would index beyond the
    // vector.
    if (x < 0 || y < 0 || x >= width || y >= height || pixels[at(x, y)] == boundary)
        return painted;
    // Colour cannot tell which pixels are done: the picture may hold the fill colour from the
    // start, and such pixels must still be walked through.
    std::vector<bool> visited(pixels.size());
    std::queue<std::pair<int, int>> next;
    next.push({x, y});
    visited[at(x, y)] = true;
    painted = {x, y, x, y};
    while (!next.empty()) {
        const auto [px, py] = next.front();
        next.pop();
        pixels[at(px, py)] = colour;
        painted = {std::min(painted.left, px), std::min(painted.top, py),
                   std::max(painted.right, px), std::max(painted.bottom, py)};
        for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && !visited[at(nx, ny)]
                && pixels[at(nx, ny)] != boundary) {
                // Marked when queued, not when taken out, so that a pixel reached from several
                // neighbours enters the queue once.
                visited[at(nx, ny)] = true;
                next.push({nx, ny});
            }
        }
    }
    return painted;
}

struct RandomPicture {
    int width, height;
    double boundaryShare;  // of the pixels
};

void PrintTo(const RandomPicture& p, std::ostream* os)
{
    *os << p.width << "x" << p.height << ", boundary share " << p.boundaryShare;
}

class RandomFills : public ::testing::TestWithParam<RandomPicture> {};

// Mazes of boundary pixels strewn over pixels of the fill colour and of others, filled from
// every kind of seed: the same pixels and the same rectangle as the plain fill.
TEST_P(RandomFills, PaintWhatTheBreadthFirstFillPaints)
{
    const RandomPicture shape = GetParam();
    // Seeded from the size, so that a failing picture comes up again on the next run: 17 by 13
    // gives 17013.
    std::mt19937 random(static_cast<unsigned>(shape.width * 1000 + shape.height));
    std::uniform_real_distribution<double> share(0, 1);
    const std::uint32_t others[] = {kWhite, kGreen, kFill};
    FloodFill filler;
    for (int picture = 0; picture < 200; ++picture) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shape.width) * shape.height);
        for (std::uint32_t& p : pixels)
            p = share(random) < shape.boundaryShare ? kBoundary : others[random() % 3];
        std::vector<std::uint32_t> expected = pixels;
        // One step beyond each side is possible: for a width of 17 the remainder is 0 to 18, which
        // makes x -1 to 17.
        const int x = static_cast<int>(random() % (shape.width + 2)) - 1;
        const int y = static_cast<int>(random() % (shape.height + 2)) - 1;
        const PixelRect expectedRect =
            referenceFill(expected, shape.width, shape.height, x, y, kBoundary, kFill);
        // These rows have no padding, so the row distance is the width itself.
        filler.fill({pixels.data(), shape.width, shape.height, shape.width}, x, y, kBoundary,
                    kFill);
        ASSERT_EQ(pixels, expected) << "picture " << picture << ", seed " << x << "," << y;
        expectPainted(boundsOf(filler.runs()), expectedRect);
    }
}

// The runs of the boundary in the picture, cut at random: some told as they are, the others
// widened over other pixels, with runs of no boundary at all and runs beyond the picture, in
// no order. Together they hold every pixel of the boundary.
struct ToldRuns {
    // Runs in `exactly` hold boundary pixels and nothing else. Those in `mayHold` promise less:
    // they can cover other pixels, overlap, or reach outside the picture.
    std::vector<FloodFill::Run> exactly, mayHold;
};

ToldRuns runsHoldingTheBoundary(const std::vector<std::uint32_t>& pixels, int width, int height,
                                std::mt19937& random)
{
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
    // The limit is included: upTo(2) gives 0, 1 or 2.
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    ToldRuns told;
    std::vector<FloodFill::Run>& runs = told.mayHold;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            if (at(x, y) != kBoundary) {
                ++x;
                continue;
            }
            const int left = x;
            // The first pixel is taken without a throw of the dice, so x always moves on and the
            // loop ends. After it the run is cut with a chance of one in four, so a stretch of
            // boundary can be told as several runs that touch.
            while (x < width && at(x, y) == kBoundary && (x == left || random() % 4 != 0))
                ++x;
            if (random() % 2 == 0)
                told.exactly.push_back({y, left, x - 1});
            else
                runs.push_back({y, left - upTo(2), x - 1 + upTo(2)});
        }
    }
    for (int decoy = 0; decoy < 5; ++decoy) {
        // Starts up to two pixels outside on either side: a height of 13 gives rows -2 to 14.
        // These runs are placed without a look at the pixels, so they may hold boundary or none.
        const int y = upTo(height + 3) - 2, left = upTo(width + 3) - 2;
        runs.push_back({y, left, left + upTo(12)});
    }
    std::shuffle(runs.begin(), runs.end(), random);
    std::shuffle(told.exactly.begin(), told.exactly.end(), random);
    return told;
}

// Works on its own copy. Two fills may find the same runs in a different order, so both lists are
// put in order before they are compared.
std::vector<FloodFill::Run> sorted(std::vector<FloodFill::Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const FloodFill::Run& a, const FloodFill::Run& b) {
        return std::tie(a.y, a.left, a.right) < std::tie(b.y, b.left, b.right);
    });
    return runs;
}

// Told where its boundary may lie, the fill walks the runs between the boundary's and paints
// the same pixels as the plain fill, and tells the same runs.
TEST_P(RandomFills, ToldWhereTheBoundaryMayLiePaintWhatThePlainFillPaints)
{
    const RandomPicture shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(shape.width * 7 + shape.height));
    std::uniform_real_distribution<double> share(0, 1);
    const std::uint32_t others[] = {kWhite, kGreen, kFill};
    FloodFill plain, told;
    for (int picture = 0; picture < 200; ++picture) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shape.width) * shape.height);
        for (std::uint32_t& p : pixels)
            p = share(random) < shape.boundaryShare ? kBoundary : others[random() % 3];
        const ToldRuns runs = runsHoldingTheBoundary(pixels, shape.width, shape.height, random);
        // Each in two lists, as the painter tells the runs of each outline apart.
        const std::span<const FloodFill::Run> exact(runs.exactly), mayHold(runs.mayHold);
        // Five runs are split into two and three, and a single run into none and one, so empty
        // lists are tried too. The spans only point into `runs`, which must live until the fill is
        // done.
        const std::span<const FloodFill::Run> exactly[] = {exact.first(exact.size() / 2),
                                                           exact.subspan(exact.size() / 2)};
        const std::span<const FloodFill::Run> mayHoldLists[] = {
            mayHold.first(mayHold.size() / 2), mayHold.subspan(mayHold.size() / 2)};
        // Copied before either fill runs, so that both start from the same pixels.
        std::vector<std::uint32_t> expected = pixels;
        const int x = static_cast<int>(random() % (shape.width + 2)) - 1;
        const int y = static_cast<int>(random() % (shape.height + 2)) - 1;
        plain.fill({expected.data(), shape.width, shape.height, shape.width}, x, y, kBoundary,
                   kFill);
        told.fillWithin({pixels.data(), shape.width, shape.height, shape.width}, x, y, kBoundary,
                        kFill, exactly, mayHoldLists);
        ASSERT_EQ(pixels, expected) << "picture " << picture << ", seed " << x << "," << y;
        // Stricter than equal pixels: both fills must also cut the painted area into the same
        // runs.
        ASSERT_EQ(sorted(told.runs()), sorted(plain.runs())) << "picture " << picture;
    }
}

// A single pixel, a lone column and a lone row try the edges, a share of 0.05 leaves long open
// runs, and 0.45 and 0.55 break the area into small pockets. 64 by 48 comes twice, so the share is
// part of the name to keep the names apart.
INSTANTIATE_TEST_SUITE_P(Platform, RandomFills,
                         ::testing::Values(RandomPicture{1, 1, 0.3}, RandomPicture{1, 40, 0.2},
                                           RandomPicture{40, 1, 0.2}, RandomPicture{17, 13, 0.35},
                                           RandomPicture{64, 48, 0.45}, RandomPicture{64, 48, 0.55},
                                           RandomPicture{120, 90, 0.05}),
                         [](const auto& info) {
                             const RandomPicture& p = info.param;
                             return std::to_string(p.width) + "x" + std::to_string(p.height) + "With"
                                 + std::to_string(static_cast<int>(p.boundaryShare * 100))
                                 + "PercentBoundary";
                         });

}  // namespace
