// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "figure/Form1.h"
#include "platform/window/Window.h"
#include "support/Speaking.h"

namespace {

// What the window cuts away of a caption's ink: how many rows and how many columns of it lose
// pixels. A cut from one side is as deep as the fewer of them: the rows where the bottom is cut
// off, the columns where the right end is.
struct Cut {
    int rows = 0;
    int columns = 0;
    bool none() const { return rows == 0 && columns == 0; }
    int depth() const { return std::min(rows, columns); }
};

QString captionOf(const QWidget& control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

std::string describe(const QWidget& control)
{
    const QRect r = control.geometry();
    return "\"" + captionOf(control).toStdString() + "\" in " + control.metaObject()->className()
         + " at (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") "
         + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Where the style lays out a button's caption: a push button's between its frame, a box's
// after its indicator.
QRect captionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        room = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        room = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(room, &option, &button);
}

// The controls stacked above `control` among its siblings, in its own coordinates: they hide
// whatever of its caption lies under them.
std::vector<QRect> coveringControls(const QWidget& control)
{
    std::vector<QRect> covers;
    const QObjectList& siblings = control.parentWidget()->children();
    for (qsizetype above = siblings.indexOf(&control) + 1; above < siblings.size(); ++above) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[above]);
        if (sibling && !sibling->isHidden())
            covers.push_back(sibling->geometry().translated(-control.pos()));
    }
    return covers;
}

// The caption drawn as the toolkit draws it (in `room` by `alignment`, centred from top to
// bottom) on a sheet wider than the control on every side; its pixels at least half covered
// that fall outside the control or under a control stacked above it are cut away. A glyph's
// advance and its faintest edge may run past the control unseen.
Cut cutOf(const QWidget& control, const QFont& font, const QRect& room, Qt::Alignment alignment)
{
    constexpr int margin = 64;
    QImage sheet(control.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QRect laidOut = room.translated(margin, margin);
    int horizontal = Qt::AlignLeft;
    if (alignment & Qt::AlignHCenter) {
        horizontal = Qt::AlignHCenter;
        laidOut.adjust(-margin, 0, margin, 0);
    } else if (alignment & Qt::AlignRight) {
        horizontal = Qt::AlignRight;
        laidOut.setLeft(0);
    } else {
        laidOut.setRight(sheet.width() - 1);
    }
    {
        QPainter painter(&sheet);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(laidOut, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         captionOf(control));
    }
    const std::vector<QRect> covers = coveringControls(control);
    std::set<int> rows, columns;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QPoint at(x - margin, y - margin);
            const bool hidden = !control.rect().contains(at)
                             || std::any_of(covers.begin(), covers.end(),
                                            [&](const QRect& r) { return r.contains(at); });
            if (hidden && qAlpha(sheet.pixel(x, y)) >= 128) {
                rows.insert(y);
                columns.insert(x);
            }
        }
    return {static_cast<int>(rows.size()), static_cast<int>(columns.size())};
}

// A control's caption as the window shows it, in its font; a push button's bold too, as the
// buttons of a mode are while it is on. The larger of the two cuts.
Cut cutOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return cutOf(*label, label->font(), label->contentsRect(), label->alignment());
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return {};
    if (!qobject_cast<const QPushButton*>(button))
        return cutOf(*button, button->font(), captionRoom(*button), Qt::AlignLeft);
    QFont bold = button->font();
    bold.setBold(true);
    const Cut regular = cutOf(*button, button->font(), captionRoom(*button), Qt::AlignHCenter);
    const Cut heavy = cutOf(*button, bold, captionRoom(*button), Qt::AlignHCenter);
    return {std::max(regular.rows, heavy.rows), std::max(regular.columns, heavy.columns)};
}

struct BuiltWindow {
    explicit BuiltWindow(const char* language) : speaking(language) {}
    Speaking speaking;
    Window window{1014, 700, 0xC0FFC0};
    std::unique_ptr<Form1> form = openForm1(window);
    QWidgetList controls()
    {
        return window.widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

// Where the window's design itself cuts its Japanese captions a little: the right edge of the
// line numbers' narrow boxes, and the lowest row of the two notes that the trace buttons
// overlap.
const std::set<QString> kCutByTheDesign = {
    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
    QStringLiteral("５カ所まで"), QStringLiteral("新しい跡から順に"),
};

// The window built in Japanese and in English side by side, their controls in the same order.
class CaptionsFit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(english.size(), japanese.size()); }

    BuiltWindow japaneseWindow{"ja"};
    BuiltWindow englishWindow{"en"};
    const QWidgetList japanese = japaneseWindow.controls();
    const QWidgetList english = englishWindow.controls();
};

TEST_F(CaptionsFit, EveryJapaneseCaptionIsWholeWhereTheDesignLeavesItRoom)
{
    ASSERT_GT(japanese.size(), 40);
    for (const QWidget* control : japanese) {
        const Cut cut = cutOf(*control);
        if (!kCutByTheDesign.count(captionOf(*control))) {
            EXPECT_TRUE(cut.none()) << describe(*control) << " loses " << cut.rows << " rows and "
                                    << cut.columns << " columns of its ink";
        }
    }
}

// Control by control: an English caption is whole where the Japanese one is, and cut no deeper
// where the design cuts the Japanese one.
TEST_F(CaptionsFit, EveryEnglishCaptionIsCutNoMoreThanTheJapaneseOne)
{
    int translatedCaptions = 0;
    for (qsizetype i = 0; i < english.size(); ++i) {
        translatedCaptions += captionOf(*english[i]) != captionOf(*japanese[i]) ? 1 : 0;
        const Cut allowed = cutOf(*japanese[i]);
        const Cut cut = cutOf(*english[i]);
        if (allowed.none())
            EXPECT_TRUE(cut.none()) << describe(*english[i]) << " loses " << cut.rows
                                    << " rows and " << cut.columns << " columns of its ink";
        else
            EXPECT_LE(cut.depth(), allowed.depth())
                << describe(*english[i]) << " is cut deeper than " << describe(*japanese[i]);
    }
    EXPECT_GT(translatedCaptions, 25);  // the English window is built in English
}

// The controls that `control` overlaps, by their place among the window's children.
std::vector<qsizetype> overlapped(const QWidgetList& controls, qsizetype control)
{
    std::vector<qsizetype> others;
    for (qsizetype other = 0; other < controls.size(); ++other) {
        if (other != control && !controls[other]->isHidden()
            && controls[control]->geometry().intersects(controls[other]->geometry()))
            others.push_back(other);
    }
    return others;
}

// A label that grows with its caption covers no control in English that it leaves free in
// Japanese, where the design was drawn up.
TEST_F(CaptionsFit, TheEnglishWindowOverlapsNothingTheJapaneseLeavesFree)
{
    for (qsizetype control = 0; control < english.size(); ++control) {
        const std::vector<qsizetype> free = overlapped(japanese, control);
        for (const qsizetype other : overlapped(english, control))
            EXPECT_NE(std::find(free.begin(), free.end(), other), free.end())
                << describe(*english[control]) << " covers " << describe(*english[other]);
    }
}

}  // namespace
