// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <set>
#include <vector>

#include "desktop/ShownWindow.h"
#include "platform/canvas/CanvasWidget.h"

namespace {

// The canvas painted as a desktop scaled by `ratio` shows it: `area` in canvas pixels.
QImage paintedAt(const CanvasWidget& canvas, qreal ratio, const QRect& area)
{
    QImage device((area.size() * ratio).expandedTo({1, 1}), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.translate(-area.topLeft());
    canvas.paintContents(painter, area);
    return device;
}

Rgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

class HighDpiTest : public ShownWindowTest {
protected:
    // A thin red stroke where no overlay lies: only the image shows there.
    const QRect strokeArea{20, 30, 60, 30};

    void SetUp() override
    {
        ShownWindowTest::SetUp();
        f.gamen.setDrawWidth(1);
        f.gamen.line(22, 32, 77, 57, palette::red);
    }

    CanvasWidget& canvas() { return f.gamen.widget(); }

    // The window moved to the projector, whose desktop is scaled by two.
    void onTheProjector()
    {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String("projector"))
                windowWidget().windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
        ASSERT_EQ(canvas().scale(), 2.0);
    }

    // How a pointer event reaches the canvas.
    enum class Delivery {
        ThroughTheWindow,  // from the window system, as the toolkit hands it on
        ToTheCanvas,       // made for the canvas alone and sent straight to it
    };

    void mouse(Delivery delivery, QEvent::Type type, QPointF canvasAt, Qt::MouseButton button,
               Qt::MouseButtons held)
    {
        const QPointF at = QPointF(canvas().contentsRect().topLeft()) + canvasAt;
        if (delivery == Delivery::ToTheCanvas) {
            QMouseEvent event(type, at, canvas().mapToGlobal(at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&canvas(), &event);
            return;
        }
        QWindow* window = windowWidget().windowHandle();
        const QPointF inWindow = at + QPointF(canvas().mapTo(&windowWidget(), QPoint()));
        // Far apart in time, so that no two presses make a double click.
        timestamp_ += 1000;
        qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow), held, button, type,
                            Qt::NoModifier, timestamp_);
    }
    void stroke(Delivery delivery, QPointF from, QPointF to)
    {
        mouse(delivery, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            mouse(delivery, QEvent::MouseMove, from + (to - from) * (i / 10.0), Qt::NoButton,
                  Qt::LeftButton);
        mouse(delivery, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The rows of the image, in device pixels, where column `x` is red.
    std::vector<int> redRows(int x)
    {
        std::vector<int> rows;
        const QImage& image = canvas().image();
        for (int y = 0; y < image.height(); ++y)
            if (rgb(image, x, y) == 0xFF0000)
                rows.push_back(y);
        return rows;
    }

private:
    int timestamp_ = 0;
};

// On a desktop scaled by two the image has a device pixel for each screen pixel: a thin
// stroke is two device pixels wide, its slanting edge stepping by one, and the screen shows
// the image pixel for pixel.
TEST_F(HighDpiTest, AtScaleTwoTheImageHasTheScreensOwnPixels)
{
    onTheProjector();
    const QImage& image = canvas().image();
    ASSERT_EQ(image.size(), QSize(2 * f.gamen.width(), 2 * f.gamen.height()));
    int steppedBlocks = 0;
    for (int y = 2 * strokeArea.top(); y < 2 * strokeArea.bottom(); y += 2)
        for (int x = 2 * strokeArea.left(); x < 2 * strokeArea.right(); x += 2) {
            const Rgb c = rgb(image, x, y);
            steppedBlocks += c != rgb(image, x + 1, y) || c != rgb(image, x, y + 1) ? 1 : 0;
        }
    EXPECT_GT(steppedBlocks, 20);

    const QImage shown = canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const QPoint origin = canvas().contentsRect().topLeft() * 2;
    for (int y = 2 * strokeArea.top(); y <= 2 * strokeArea.bottom(); ++y)
        for (int x = 2 * strokeArea.left(); x <= 2 * strokeArea.right(); ++x)
            ASSERT_EQ(rgb(shown, origin.x() + x, origin.y() + y), rgb(image, x, y)) << x << "," << y;
}

// Memo strokes half a window pixel lower each lie one device pixel lower each, the same
// stroke every time, whether the pointer comes from the window system (which hands a widget
// the pointer rounded to whole window pixels) or an event is made for the canvas alone.
TEST_F(HighDpiTest, AtScaleTwoAMemoStrokeFollowsThePointerToTheDevicePixel)
{
    onTheProjector();
    f.Command3.click();
    struct Case {
        const char* what;
        Delivery delivery;
        float left;  // the strokes run from here 100 canvas pixels to the right
    };
    const Case cases[] = {
        {"through the window", Delivery::ThroughTheWindow, 300},
        {"to the canvas", Delivery::ToTheCanvas, 450},
    };
    constexpr int kStrokes = 5;
    constexpr int kApart = 40;  // canvas pixels between the strokes' base rows
    const auto baseRow = [](int stroke) { return 2 * (200 + kApart * stroke); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < kStrokes; ++k) {
            const float y = static_cast<float>(baseRow(k) + k) / 2;
            stroke(c.delivery, {c.left, y}, {c.left + 100, y});
        }
        const std::vector<int> rows = redRows(static_cast<int>(2 * (c.left + 50)));
        std::vector<std::vector<int>> fromPointer(kStrokes);
        for (int y : rows) {
            const int k = (y / 2 - 200 + kApart / 2) / kApart;
            ASSERT_GE(k, 0);
            ASSERT_LT(k, kStrokes);
            fromPointer[k].push_back(y - baseRow(k) - k);
        }
        EXPECT_EQ(fromPointer[0].size(), 6u) << "a pen three window pixels wide";
        for (int k = 1; k < kStrokes; ++k)
            EXPECT_EQ(fromPointer[k], fromPointer[0]) << "the stroke drawn at base+" << k;
    }
}

TEST_F(HighDpiTest, AtScaleOneAndAHalfNoImageColourIsBlended)
{
    const QImage device = paintedAt(canvas(), 1.5, strokeArea);
    std::set<Rgb> colours;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            colours.insert(rgb(device, x, y));
    EXPECT_EQ(colours, (std::set<Rgb>{0xFF0000, 0xFFFFFF}));
}

TEST_F(HighDpiTest, LettersAreDrawnFinerThanTheImagePixels)
{
    // The letter Ａ: were overlays drawn at canvas pixels and enlarged, every block would be
    // of one colour.
    const LabelOverlay& a = f.Label2(LetterA);
    const QRect box(static_cast<int>(a.left()), static_cast<int>(a.top()),
                    static_cast<int>(a.size().width), static_cast<int>(a.size().height));
    const QImage device = paintedAt(canvas(), 2, box);
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < device.height(); y += 2)
        for (int x = 0; x + 1 < device.width(); x += 2) {
            const Rgb corner = rgb(device, x, y);
            mixedBlocks += corner != rgb(device, x + 1, y) || corner != rgb(device, x, y + 1)
                    || corner != rgb(device, x + 1, y + 1)
                ? 1
                : 0;
        }
    EXPECT_GT(mixedBlocks, 10);
}

}  // namespace
