// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "desktop/ShownWindow.h"

namespace {

// The caption's own text and how it is put back.
QString captionOf(QWidget& control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->text();
    return static_cast<QLabel&>(control).text();
}

void setCaptionOf(QWidget& control, const QString& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(caption);
    else
        static_cast<QLabel&>(control).setText(caption);
}

// Where two pictures of one size differ.
QRect differing(const QImage& a, const QImage& b)
{
    QRect found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

// The ink of a caption painted alone, with nothing to clip it, in the control's font.
QSize inkAlone(const QWidget& control, const QString& caption)
{
    const QFontMetrics metrics(control.font());
    const QRect bound = metrics.boundingRect(caption);
    QImage alone(bound.size() + QSize(40, 40), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(control.font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20 - bound.left(), 20 - bound.top()), caption);
    painter.end();
    QImage blank(alone.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return differing(alone, blank).size();
}

// Each control's caption painted whole, at each factor the window may take: its ink in the
// control (the control painted with its caption against it painted without) is as wide and
// as high as the caption's ink painted on its own.
class Captions : public ShownWindowTest {};

TEST_F(Captions, EveryCaptionIsPaintedWholeAtEveryFactor)
{
    for (const double factor : {1.0, 0.75, 1.25, 1.5, 2.0}) {
        windowWidget().resize(static_cast<int>(std::lround(1014 * factor)),
                              static_cast<int>(std::lround(700 * factor)));
        QCoreApplication::processEvents();
        ASSERT_DOUBLE_EQ(f.window.factor(), factor);
        int checked = 0;
        for (QWidget* control : windowWidget().findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control))
                continue;
            const QString caption = captionOf(*control);
            if (caption.trimmed().isEmpty())
                continue;
            const QImage with = control->grab().toImage();
            setCaptionOf(*control, QString());
            const QImage without = control->grab().toImage();
            setCaptionOf(*control, caption);
            const QSize shown = differing(with, without).size() / with.devicePixelRatio();
            const QSize alone = inkAlone(*control, caption);
            EXPECT_GE(shown.width(), alone.width() - 1)
                << caption.toStdString() << " at " << factor;
            EXPECT_GE(shown.height(), alone.height() - 1)
                << caption.toStdString() << " at " << factor;
            ++checked;
        }
        EXPECT_GT(checked, 40) << factor;
    }
}

}  // namespace
