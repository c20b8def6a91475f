// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/canvas/CanvasWidget.h"
#include "support/Fixture.h"

// The canvas as the screen shows it, as the screen's own repaint of it whole shows it, as
// painting it anew elsewhere shows it, and its image as its marks drawn anew give it.

// The window shown offscreen: the screen keeps what was repainted, and only that.
class RepaintTest : public WindowTest {
protected:
    void SetUp() override
    {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        presentFrame();
    }

    QWidget& window() { return f.window.widget(); }

    // What the event loop does next: handles what was queued, repaints what was marked and
    // hands the frame to the screen.
    void presentFrame()
    {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &request);
    }

    // The canvas as the screen shows it, in its device pixels, and as painting it anew shows
    // it.
    QImage onScreen()
    {
        const QWidget& canvas = f.gamen.widget();
        const auto* screen = dynamic_cast<const QImage*>(window().backingStore()->paintDevice());
        if (!screen)
            return {};
        const qreal ratio = screen->devicePixelRatio();
        const QRect place(canvas.mapTo(&window(), QPoint(0, 0)) * ratio, canvas.size() * ratio);
        QImage shown = screen->copy(place).convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        return shown;
    }
    QImage paintedAfresh()
    {
        QImage painted = f.gamen.widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
        painted.setDevicePixelRatio(1);
        return painted;
    }
};


// A screen kept by the test for a canvas whose device pixels the offscreen platform's own
// screen does not keep (it holds a window at one device pixel per window pixel whatever the
// screen's pixel ratio): every region the canvas repaints is painted into it, and only that.
class KeptScreen : public QObject {
public:
    explicit KeptScreen(QWidget& canvas) : canvas_(canvas)
    {
        image_ = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        canvas.installEventFilter(this);
    }
    ~KeptScreen() override { canvas_.removeEventFilter(this); }

    // Paints what the canvas repainted since the last call. A canvas of another size is
    // repainted whole.
    const QImage& present()
    {
        const qreal ratio = canvas_.devicePixelRatioF();
        if (image_.size() != canvas_.size() * ratio) {
            image_ = QImage(canvas_.size() * ratio, QImage::Format_RGB32);
            image_.setDevicePixelRatio(ratio);
            image_.fill(Qt::black);
        }
        // Each render is a paint of the canvas too, which the filter sees: the region it
        // walks is taken out first, and what the renders added is let go.
        const QRegion repainted = std::exchange(repainted_, QRegion());
        for (const QRect& r : repainted)
            canvas_.render(&image_, r.topLeft(), QRegion(r));
        repainted_ = QRegion();
        return image_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &canvas_ && event->type() == QEvent::Paint)
            repainted_ += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& canvas_;
    QImage image_;
    QRegion repainted_;
};


// The window on one of the classroom's screens, and the canvas as it shows there.
class RepaintOn : public RepaintTest {
protected:
    void showOn(const char* name)
    {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name))
                window().windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
        presentFrame();
        ASSERT_EQ(window().screen()->name(), QLatin1String(name));
        if (f.gamen.widget().devicePixelRatioF() != 1)
            kept_ = std::make_unique<KeptScreen>(f.gamen.widget());
    }

    QImage shown()
    {
        if (!kept_)
            return onScreen();
        QImage image = kept_->present();
        image.setDevicePixelRatio(1);
        return image;
    }

    // The canvas painted anew by a painter other than the screen's, which paints everything
    // itself: it meets the canvas at another place on its device.
    QImage paintedElsewhere()
    {
        QWidget& canvas = f.gamen.widget();
        const qreal ratio = canvas.devicePixelRatioF();
        QImage device((canvas.size() + QSize(1, 1)) * ratio, QImage::Format_RGB32);
        device.setDevicePixelRatio(ratio);
        canvas.render(&device, QPoint(1, 1));
        QImage painted = device.copy(QRect(QPoint(1, 1) * ratio, canvas.size() * ratio));
        painted.setDevicePixelRatio(1);
        return painted;
    }

    // The image as clearing it whole and drawing every mark since the last clear anew gives.
    QImage drawnAfresh()
    {
        const CanvasWidget& canvas = f.gamen.widget();
        return canvas.figureImage(canvas.scale());
    }

    // The screen as the screen's own repaint of the whole canvas leaves it.
    QImage repaintedWhole()
    {
        f.gamen.widget().update();
        presentFrame();
        return shown();
    }

private:
    std::unique_ptr<KeptScreen> kept_;
};

inline long fromEnvironment(const char* name, long otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stol(value) : otherwise;
}

// Where two pictures of the canvas differ: how many pixels, and the first of them.
inline std::string difference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return "sizes differ";
    long count = 0;
    std::string first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (count++ == 0)
                first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": "
                    + QColor(shown.pixel(x, y)).name().toStdString() + " against "
                    + QColor(expected.pixel(x, y)).name().toStdString();
        }
    }
    return std::to_string(count) + " of " + std::to_string(shown.width() * shown.height())
        + " pixels differ," + first;
}
