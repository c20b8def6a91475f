// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/CaptionRoom.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// How far the caption's ink reaches to the right of where it begins.
int inkWidth(const QFontMetrics& metrics, const QString& caption)
{
    return std::max(metrics.horizontalAdvance(caption),
                    metrics.tightBoundingRect(caption).right() + 1);
}

// The button's caption is painted after its indicator, its line centred on the button's
// height: at least as high as the line, the button holds it whole.
QRect forButton(const QAbstractButton& button, bool option, QRect place)
{
    QStyleOptionButton style;
    style.initFrom(&button);
    style.rect = QRect(QPoint(), place.size());
    style.text = button.text();
    const QRect contents = button.style()->subElementRect(
        option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, &button);
    const QFontMetrics metrics(button.font());
    place.setWidth(std::max(place.width(), contents.left() + inkWidth(metrics, button.text())));
    // Evenly up and down, by whole pixels each way, so that the line's centre stays put.
    const int missing = metrics.height() - place.height();
    if (missing > 0) {
        const int each = (missing + 1) / 2;
        place.adjust(0, -each, 0, each);
    }
    return place;
}

// A label's caption begins at its top, on the side of its alignment.
QRect forLabel(const QLabel& label, QRect place)
{
    const QFontMetrics metrics(label.font());
    const int missing = inkWidth(metrics, label.text()) - place.width();
    if (missing > 0) {
        if (label.alignment() & Qt::AlignRight)
            place.setLeft(place.left() - missing);
        else if (label.alignment() & Qt::AlignHCenter)
            place.adjust(-missing / 2, 0, missing - missing / 2, 0);
        else
            place.setWidth(place.width() + missing);
    }
    const int inkBottom = metrics.ascent() + metrics.tightBoundingRect(label.text()).bottom() + 1;
    place.setHeight(std::max(place.height(), inkBottom));
    return place;
}

}  // namespace

QRect withRoomForCaption(const QWidget& control, QRect place)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return forButton(*box, false, place);
    if (const auto* option = qobject_cast<const QRadioButton*>(&control))
        return forButton(*option, true, place);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return forLabel(*label, place);
    return place;
}
