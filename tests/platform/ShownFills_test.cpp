// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/repaint/ShownFills.h"

namespace {

using FillRun = ShownFills::Run;
using Picture = std::vector<std::string>;

constexpr QRgb kBackground = 0xFFFFFFFF;

// '.' is the background; a lower-case letter a fill's pixel, an upper-case one a pixel that
// something else painted over the fills (an outline), in the colour of its letter.
QRgb colourOf(char c)
{
    return c == '.' ? kBackground : 0xFF000000u | std::uint8_t(std::tolower(c));
}

void paint(QImage& image, const Picture& picture)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colourOf(picture[y][x]));
}

QImage imageOf(const Picture& picture)
{
    QImage image(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()),
                 QImage::Format_RGB32);
    paint(image, picture);
    return image;
}

// The fills' runs, from the bottom row up and each row's from the right, as a fill may tell
// them.
std::vector<FillRun> fillRunsOf(const Picture& picture)
{
    std::vector<FillRun> runs;
    for (int y = static_cast<int>(picture.size()) - 1; y >= 0; --y) {
        const std::string& row = picture[y];
        for (int x = static_cast<int>(row.size()) - 1; x >= 0; --x) {
            if (!std::islower(row[x]))
                continue;
            const int right = x;
            while (x > 0 && std::islower(row[x - 1]))
                --x;
            runs.push_back({y, x, right});
        }
    }
    return runs;
}

Picture marked(const std::vector<FillRun>& runs, const Picture& like)
{
    Picture out(like.size(), std::string(like[0].size(), '.'));
    for (const FillRun& run : runs)
        for (int x = run.left; x <= run.right; ++x) {
            EXPECT_EQ(out[run.y][x], '.') << "a pixel told twice, row " << run.y << " column " << x;
            out[run.y][x] = 'x';
        }
    return out;
}

struct ChangeCase {
    const char* name;
    Picture before;    // what the screen shows of the last batch
    Picture after;     // what the image holds once the next batch is done
    Picture expected;  // 'x' where the screen is to be told
};

const ChangeCase kCases[] = {
    {"TheSameFillsAgain", {"..rrr...", ".rrrrr..", "..bbb..."},
     {"..rrr...", ".rrrrr..", "..bbb..."}, {"........", "........", "........"}},
    {"MovedOneColumn", {"..rrr...", "..rrr..."}, {"...rrr..", "..rrr..."},
     {"..x..x..", "........"}},
    {"AnotherColour", {"..rrrr..", "........"}, {"..rbbr..", "........"},
     {"...xx...", "........"}},
    {"AnOutlineOverTheFill", {"rrrrrrrr", "rrrrrrrr"}, {"rrrGrrrr", "rrrrGrrr"},
     {"...x....", "....x..."}},
    {"AnOutlineOverWhatWasWiped", {"..rrr...", "........"}, {"..rGr...", "...G...."},
     {"...x....", "........"}},
    {"NoFillsAfter", {".rr..bb.", "........"}, {"........", "........"},
     {".xx..xx.", "........"}},
    {"FillsWhereNoneWere", {"........", "........"}, {"........", "..rr.bb."},
     {"........", "..xx.xx."}},
    {"GrownOnBothSides", {"....rr....", "...rrrr..."}, {"..rrrrrr..", "...rrrr..."},
     {"..xx..xx..", ".........."}},
    // Several runs on a row, old and new interleaved.
    {"RunsSideBySide", {"rr.rr.rr.rr.", "r.r.r.r.r.r."}, {".rr.rr.rr.rr", "r.r.r.r.r.r."},
     {"x.xx.xx.xx.x", "............"}},
};

class ShownFillsChange : public testing::TestWithParam<ChangeCase> {};

// The screen shows `before` until told otherwise: it is told exactly where the image holds
// something else by the time the next batch is done.
TEST_P(ShownFillsChange, TheScreenIsToldExactlyWhereItShowsOtherwise)
{
    const ChangeCase& c = GetParam();
    QImage image = imageOf(c.before);
    ShownFills shown;
    shown.record(fillRunsOf(c.before));
    shown.wipe(ImageRows(image), kBackground);
    EXPECT_EQ(image, imageOf(Picture(c.before.size(), std::string(c.before[0].size(), '.'))))
        << "the wipe leaves the background along the runs";
    EXPECT_EQ(shown.wiped(), fillRunsOf(c.before).size() > 0);
    EXPECT_TRUE(shown.recorded().empty());

    paint(image, c.after);
    shown.record(fillRunsOf(c.after));
    std::vector<FillRun> changed;
    shown.changes(ImageRows(image), changed);
    EXPECT_EQ(marked(changed, c.before), c.expected);
    EXPECT_FALSE(shown.wiped());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownFillsChange, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownFills, KeepsTheRecordInRowOrderFromTheLeft)
{
    ShownFills shown;
    shown.record({{4, 9, 12}, {1, 6, 7}, {4, 0, 2}, {1, 0, 3}, {4, 5, 6}, {2, 3, 3}});
    const std::vector<FillRun> expected = {{1, 0, 3}, {1, 6, 7}, {2, 3, 3},
                                       {4, 0, 2}, {4, 5, 6}, {4, 9, 12}};
    ASSERT_EQ(shown.recorded().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown.recorded()[i].y, expected[i].y) << i;
        EXPECT_EQ(shown.recorded()[i].left, expected[i].left) << i;
        EXPECT_EQ(shown.recorded()[i].right, expected[i].right) << i;
    }
}

// Where no batch follows the clear, every wiped pixel is told, in runs split where the
// colour the screen shows changes.
TEST(ShownFills, WithoutABatchAfterTheClearEveryWipedPixelIsTold)
{
    const Picture before = {"rrbb....", "...rrr.."};
    QImage image = imageOf(before);
    ShownFills shown;
    shown.record(fillRunsOf(before));
    shown.wipe(ImageRows(image), kBackground);
    std::vector<FillRun> wiped;
    shown.takeWiped(wiped);
    EXPECT_EQ(marked(wiped, before), Picture({"xxxx....", "...xxx.."}));
    EXPECT_EQ(wiped.size(), 3u);
    EXPECT_FALSE(shown.wiped());
}

}  // namespace
