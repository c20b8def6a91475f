// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Overlay.h"

namespace {

// Keeps what each change told it: where the overlay was and where it is.
class RecordingHost : public OverlayHost {
public:
    struct Move {
        RectF before, after;
    };
    std::vector<Move> moves;

    void overlayMoved(const Footprint& before, const Footprint& after) override
    {
        moves.push_back({before.bounds, after.bounds});
    }
    SizeF measureText(const FontSpec&, const std::string& text) override
    {
        return {10.0f * static_cast<float>(text.size()), 12};
    }
};

bool same(const RectF& a, const RectF& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct Change {
    std::string name;
    // The overlay on `host`, shown where it starts.
    std::function<std::unique_ptr<Overlay>(RecordingHost& host)> make;
    // Its change of place.
    std::function<void(Overlay&)> move;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class OneChange : public ::testing::TestWithParam<Change> {};

// A change of several properties at once is told once, from where the overlay was to where it
// is: the canvas then repaints no place between the two.
TEST_P(OneChange, IsToldOnceFromTheOldPlaceToTheNew)
{
    RecordingHost host;
    const std::unique_ptr<Overlay> overlay = GetParam().make(host);
    const RectF before = overlay->bounds();
    host.moves.clear();
    GetParam().move(*overlay);
    const RectF after = overlay->bounds();
    ASSERT_EQ(host.moves.size(), 1u);
    EXPECT_TRUE(same(host.moves[0].before, before));
    EXPECT_TRUE(same(host.moves[0].after, after));
    EXPECT_FALSE(same(before, after)) << "the case moves nothing";
}

std::unique_ptr<Overlay> circle(RecordingHost& host)
{
    auto shape = std::make_unique<ShapeOverlay>(host, 1, ShapeOverlay::Style{});
    shape->setBounds(100, 80, 500, 500);
    shape->setVisible(true);
    return shape;
}

std::unique_ptr<Overlay> letter(RecordingHost& host)
{
    auto label = std::make_unique<LabelOverlay>(host, 1, LabelOverlay::Style{});
    label->setCaption("A");
    label->setCorner(200, 300);
    label->setVisible(true);
    return label;
}

std::unique_ptr<Overlay> line(RecordingHost& host)
{
    auto made = std::make_unique<LineOverlay>(host, 1, 0x000000, 2);
    made->setEnds(10, 20, 400, 500);
    made->setVisible(true);
    return made;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneChange,
    ::testing::Values(
        Change{"circle_resized_about_its_centre", circle,
               [](Overlay& o) { static_cast<ShapeOverlay&>(o).setBounds(98, 78, 504, 504); }},
        Change{"letter_moved_aslant", letter,
               [](Overlay& o) { static_cast<LabelOverlay&>(o).setCorner(205, 296); }},
        Change{"line_parked_upright", line,
               [](Overlay& o) {
                   auto& l = static_cast<LineOverlay&>(o);
                   l.setEnds(-900, l.y1(), -900, l.y2());
               }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
