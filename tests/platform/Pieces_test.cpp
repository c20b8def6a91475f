// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas/repaint/Pieces.h"

namespace {

constexpr qreal kRows = 32;

// Every piece keeps to one band of rows, and no band holds more than `most` of them.
void expectWithinBands(const std::vector<QRectF>& all, int most)
{
    std::map<long long, int> perBand;
    for (const QRectF& p : all) {
        const auto band = static_cast<long long>(std::floor(p.top() / kRows + 1e-9));
        EXPECT_LE(p.bottom(), (band + 1) * kRows + 1e-9) << p.top() << " to " << p.bottom();
        ++perBand[band];
    }
    for (const auto& [band, count] : perBand)
        EXPECT_LE(count, most) << "band " << band;
}

// The pieces keep to `near`, and each of the points `at(0)` to `at(20000)` that lies in it
// lies in a piece.
template <class At>
void expectCovered(const std::vector<QRectF>& all, const QRectF& near, At&& at, const char* what)
{
    for (const QRectF& p : all)
        EXPECT_TRUE(near.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p)) << p.x() << "," << p.y();
    int covered = 0;
    for (int k = 0; k <= 20000; ++k) {
        const QPointF point = at(k);
        if (!near.contains(point))
            continue;
        ++covered;
        EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                [&](const QRectF& p) { return p.contains(point); }))
            << point.x() << "," << point.y();
    }
    EXPECT_GT(covered, 0) << "the case shows none of the " << what;
}

struct Rim {
    std::string name;
    QPointF centre;
    qreal radius, reach;
    QRectF area;
};

void PrintTo(const Rim& r, std::ostream* os) { *os << r.name; }

class RimPieces : public ::testing::TestWithParam<Rim> {
protected:
    std::vector<QRectF> pieces() const
    {
        const Rim& r = GetParam();
        std::vector<QRectF> all;
        forEachRimPiece(r.centre, r.radius, r.reach, r.area, kRows,
                        [&](const QRectF& piece) { all.push_back(piece); });
        return all;
    }
};

// Every point within reach of the rim, and near enough the area to show, lies in a piece;
// the pieces keep to the area and its reach, one or two in each band of rows.
TEST_P(RimPieces, CoverTheRimWithinTheAreaAFewInEachBand)
{
    const Rim& r = GetParam();
    const std::vector<QRectF> all = pieces();
    expectWithinBands(all, 2);
    const auto onTheRim = [&](int k) {
        const double angle = k * 2 * M_PI / 20000;
        const double along = r.radius + r.reach * (k % 7 - 3) / 3.0 * 0.999;
        return r.centre + QPointF(along * std::cos(angle), along * std::sin(angle));
    };
    expectCovered(all, r.area.adjusted(-r.reach, -r.reach, r.reach, r.reach), onTheRim, "rim");
}

// A large circle is marked as thin as its rim, not by its bounds.
TEST(RimPieces, OfALargeCircleCoverLittleOfItsBounds)
{
    double area = 0;
    forEachRimPiece(QPointF(425, 325), 250, 3, QRectF(0, 0, 878, 630), kRows,
                    [&](const QRectF& p) { area += p.width() * p.height(); });
    EXPECT_GT(area, 2 * M_PI * 250 * 6);
    EXPECT_LT(area, 0.25 * 506 * 506);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RimPieces,
    ::testing::Values(Rim{"wide", {425, 325}, 250, 3, {0, 0, 878, 630}},
                      Rim{"small", {100.5, 80.25}, 6, 2.5, {0, 0, 878, 630}},
                      Rim{"smaller_than_its_reach", {50, 50}, 1, 3, {0, 0, 878, 630}},
                      Rim{"past_the_edge", {-100, 300}, 400, 2, {0, 0, 878, 630}},
                      Rim{"far_larger_than_the_area", {439, 1.0e6}, 1.0e6 - 300, 2.5,
                          {0, 0, 878, 630}}),
    [](const auto& info) { return info.param.name; });

struct Segment {
    std::string name;
    QPointF a, b;
    qreal reach;
};

void PrintTo(const Segment& s, std::ostream* os) { *os << s.name; }

class SegmentPieces : public ::testing::TestWithParam<Segment> {};

// Every point within reach of the segment, and near enough the area to show, lies in a piece:
// one piece in each band of rows it crosses, none beyond the area and its reach.
TEST_P(SegmentPieces, CoverTheSegmentWithinTheAreaOneInEachBand)
{
    const Segment& s = GetParam();
    const QRectF area(0, 0, 878, 630);
    std::vector<QRectF> all;
    forEachSegmentPiece(s.a, s.b, s.reach, area, kRows,
                        [&](const QRectF& piece) { all.push_back(piece); });
    expectWithinBands(all, 1);
    const QPointF along = s.b - s.a;
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
    const auto nearTheSegment = [&](int k) {
        return s.a + along * (k / 20000.0) + across * (s.reach * 0.999 * ((k % 9) - 4) / 4.0);
    };
    expectCovered(all, area.adjusted(-s.reach, -s.reach, s.reach, s.reach), nearTheSegment,
                  "segment");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentPieces,
    ::testing::Values(Segment{"slanting", {100, 50}, {700, 600}, 3.5},
                      Segment{"level", {20, 300.5}, {850, 300.5}, 2.5},
                      Segment{"upright", {400.25, 10}, {400.25, 620}, 2.5},
                      Segment{"shallow_upwards", {10, 400}, {870, 370}, 4},
                      Segment{"within_one_band", {300, 70}, {340, 80}, 2},
                      Segment{"from_far_away", {-1.0e6, -2.0e6}, {500, 400}, 3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
