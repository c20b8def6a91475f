// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

#include "figure/Form1.h"
#include "platform/canvas/CanvasWidget.h"

// A printed page as an image, read against the window it shows.
class PageImage {
public:
    // The page turned, where needed, so that the window on it stands upright: a landscape page
    // printed on a sheet fed upright comes out turned a quarter counterclockwise.
    PageImage(const QImage& page, const Form1& f)
        : f_(f), image_(page.convertToFormat(QImage::Format_RGB32))
    {
        sheet_ = image_.size();
        if (windowArea().height() > windowArea().width())
            image_ = image_.transformed(QTransform().rotate(90));
        window_ = windowArea();
    }

    const QImage& image() const { return image_; }
    QSize sheet() const { return sheet_; }  // as it came out, before any turn
    QRect window() const { return window_; }

    // How much larger the window is on the page than on the screen.
    qreal scale() const { return qreal(window_.width()) / f_.window.widget().width(); }

    // The window cut from the page at its size on the screen.
    QImage windowAtScreenSize() const
    {
        return image_.copy(window_).scaled(f_.window.widget().size(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
    }

    QRect onPage(const QRect& inWindow) const
    {
        return QRectF(window_.topLeft() + QPointF(inWindow.topLeft()) * scale(),
                      QSizeF(inWindow.size()) * scale())
            .toAlignedRect();
    }

    // At least half the dark pixels that `area` has on the screen, scaled to the page: a text
    // cut short or printed faint has fewer.
    bool inkedAsOn(const QImage& screen, const QRect& area) const
    {
        return darkPixels(image_, onPage(area)) > darkPixels(screen, area) * scale() * scale() / 2;
    }

    static int darkPixels(const QImage& image, const QRect& area)
    {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        return dark;
    }

private:
    // Everything on the page that is not white paper, give or take the noise of a conversion.
    QRect windowArea() const
    {
        QRect found;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (qGray(image_.pixel(x, y)) < 240)
                    found |= QRect(x, y, 1, 1);
        return found;
    }

    const Form1& f_;
    QImage image_;
    QSize sheet_;
    QRect window_;
};

// How far apart two images are in `area`: the mean difference of their channels, 0 to 255.
inline double meanDifference(const QImage& a, const QImage& b, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

// A label of the canvas: its box in window pixels.
inline QRect inWindow(const Form1& f, const LabelOverlay& label)
{
    CanvasWidget& canvas = f.gamen.widget();
    const QPoint origin = canvas.mapTo(&f.window.widget(), canvas.contentsRect().topLeft());
    return QRectF(origin.x() + label.left(), origin.y() + label.top(), label.size().width,
                  label.size().height)
        .toAlignedRect();
}

// The window as the screen shows it, or would show it with the name label in black.
inline QImage screenOf(const Form1& f, bool blackName = false)
{
    f.gamen.widget().setBlackText(blackName ? &f.Label7 : nullptr);
    const QImage image = f.window.widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    f.gamen.widget().setBlackText(nullptr);
    return image;
}
