// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/LatinApart.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "platform/Fonts.h"

namespace {

// The characters above 0x7E that the Windows Latin code page holds as well.
constexpr char16_t kLatinExtras[] = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
};

// The soft hyphen, 0xAD, is left out. The halves of a surrogate pair both fall outside the ranges,
// so a pair is never split between two runs.
bool inLatinPage(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA1 && u <= 0xFF && u != 0xAD)
        || std::find(std::begin(kLatinExtras), std::end(kLatinExtras), u)
        != std::end(kLatinExtras);
}

}  // namespace

void drawLatinApart(QPainter& painter, const QPointF& at, const QTextItem& item)
{
    const QString text = item.text();
    // The face is looked for only where the text has letters for it.
    const std::optional<QFont> latin = std::any_of(text.begin(), text.end(), inLatinPage)
        ? latinFace(item.font())
        : std::nullopt;
    if (!latin) {
        painter.drawTextItem(at, item);
        return;
    }
    // The whole text is laid out once in the item's own font, and each run takes its place and
    // width from that line.
    QTextLayout layout(text, item.font(), painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Each pass takes the longest run of one kind: "x軸2" gives "x", "軸" and "2", with `from` at 0,
    // 1 and 2.
    for (qsizetype from = 0; from < text.size();) {
        const bool isLatin = inLatinPage(text[from]);
        qsizetype to = from + 1;
        while (to < text.size() && inLatinPage(text[to]) == isLatin)
            ++to;
        const QString run = text.sliced(from, to - from);
        const qreal left = line.cursorToX(static_cast<int>(from));
        const qreal width = line.cursorToX(static_cast<int>(to)) - left;
        // Without this the shift and the scale of one run would carry over into the next.
        painter.save();
        painter.translate(at.x() + left, at.y());
        painter.setFont(isLatin ? *latin : item.font());
        // The Latin face has widths of its own, so the run is stretched sideways only: 30 wide in
        // the item's font and 24 in this face gives a factor of 1.25. A run without width is not
        // scaled, which would divide by zero.
        if (isLatin) {
            const qreal own = QFontMetricsF(*latin, painter.device()).horizontalAdvance(run);
            if (own > 0)
                painter.scale(width / own, 1);
        }
        painter.drawText(QPointF(), run);
        painter.restore();
        from = to;
    }
}
