// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/output/FlatPainting.h"
#include "print/PdfFile.h"

namespace {

// `text` in `font`, recorded and played flat onto a PDF page, with its Latin letters apart or
// as painted.
PdfFile page(const QTemporaryDir& dir, const QString& text, const QFont& font, LatinText latin)
{
    QPicture picture;
    QPainter recorder(&picture);
    recorder.setFont(font);
    recorder.drawText(QPointF(20, 60), text);
    recorder.end();
    const QString path = dir.filePath(latin == LatinText::Apart ? "apart.pdf" : "painted.pdf");
    QPdfWriter writer(path);
    writer.setResolution(picture.logicalDpiY());
    QPainter painter(&writer);
    playFlat(painter, picture, Qt::white, latin);
    painter.end();
    return PdfFile(path.toStdString());
}

// From the left end of the first run to the right end of the last.
std::pair<int, int> extent(const std::vector<PdfFile::Run>& runs)
{
    int left = runs.front().left, right = left;
    for (const PdfFile::Run& run : runs) {
        left = std::min(left, run.left);
        right = std::max(right, run.left + run.width);
    }
    return {left, right};
}

// The Latin letters, digits and signs go into a font of their own, each run of them where and
// as wide as the text lays it out; the other characters stay in their font. The text reads as
// it was written.
TEST(LatinApart, PutsTheLatinCharactersInAFaceOfTheirOwnWhereTheyStood)
{
    struct Run {
        std::string text;
        bool latin;
    };
    struct Case {
        FontSpec font;
        std::string text;
        std::vector<Run> runs;  // as the page holds them
    };
    const Case cases[] = {
        {{Face::Gothic, 24, false}, "Hanako Tanaka", {{"Hanako Tanaka", true}}},
        {{Face::Gothic, 24, false}, "名前：Hanako", {{"名前：", false}, {"Hanako", true}}},
        {{Face::Gothic, 24, false}, "花子…", {{"花子", false}, {"…", true}}},
        {{Face::Gothic, 24, true}, "100°", {{"100°", true}}},
        {{Face::Mincho, 24, true}, "O", {{"O", true}}},
        {{Face::Gothic, 24, false}, "円周角", {{"円周角", false}}},
    };
    ASSERT_TRUE(latinFace(qtFont(cases[0].font))) << "no Latin face on this machine";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTemporaryDir dir;
        const QFont font = qtFont(c.font);
        const QString text = QString::fromStdString(c.text);
        const std::vector<PdfFile::Run> painted =
            page(dir, text, font, LatinText::AsPainted).runs();
        const PdfFile apart = page(dir, text, font, LatinText::Apart);
        const std::vector<PdfFile::Run> runs = apart.runs();
        ASSERT_EQ(runs.size(), c.runs.size());
        ASSERT_FALSE(painted.empty());
        const std::string own = painted.front().font;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            if (c.runs[i].latin)
                EXPECT_NE(runs[i].font, own) << runs[i].text;
            else
                EXPECT_EQ(runs[i].font, own) << runs[i].text;
        }
        const auto [left, right] = extent(runs);
        const auto [paintedLeft, paintedRight] = extent(painted);
        EXPECT_NEAR(left, paintedLeft, 1);
        EXPECT_NEAR(right, paintedRight, 1);
        EXPECT_NE(apart.text().find(c.text), std::string::npos) << apart.text();
    }
}

}  // namespace
