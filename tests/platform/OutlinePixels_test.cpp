// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPen>
#include <string>
#include <vector>

#include "platform/canvas/CanvasMark.h"
#include "platform/canvas/OutlinePixels.h"

namespace {

struct KeepCase {
    const char* name;
    std::vector<int> batches;  // the batch of each time the circle is asked for, from 1 on
    bool kept;                 // at the last
};

const KeepCase kCases[] = {
    {"SeenOnce", {1}, false},
    {"ThriceInOneBatch", {1, 1, 1}, false},
    // The marks at O drawn anew where P crosses A or B: in two batches, then laid from memory.
    {"InTwoBatchesRunning", {1, 2}, false},
    {"InTwoBatchesRunningAskedOftenInEach", {1, 1, 2, 2}, false},
    // The circles at O while A moves.
    {"InThreeBatchesRunning", {1, 2, 3}, true},
    // To and fro between two places.
    {"EveryOtherBatch", {1, 3, 5}, true},
    // Where a drag turns back on its path, a place comes back some batches later.
    {"ThreeBatchesLaterThenRunning", {1, 4, 5}, false},
    {"ThreeBatchesLaterThenRunningOnceMore", {1, 4, 5, 6}, true},
};

class OutlineKeeping : public testing::TestWithParam<KeepCase> {};

TEST_P(OutlineKeeping, KeepsTheRunsOfAnOutlineThatComesBackSoon)
{
    const KeepCase& c = GetParam();
    const QSize size(200, 150);
    const CanvasMark circle{CanvasMark::Kind::Circle, 1, 0, 0, 100, 75, 40, 0};
    const QPen pen(Qt::white, 1);
    OutlinePixels outlines;
    int batch = 0;
    const OutlinePixels::Outline* outline = nullptr;
    for (const int asked : c.batches) {
        while (batch < asked) {
            outlines.nextBatch();
            ++batch;
        }
        outline = &outlines.of(circle, pen, size, 1, [&] {
            return std::vector<QRect>{QRect(QPoint(0, 0), size)};
        });
    }
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->kept, c.kept);
    // Kept, the runs are the circle's pixels: about two on each of the rows it crosses.
    EXPECT_EQ(outline->runs.size() > 150, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Batches, OutlineKeeping, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
