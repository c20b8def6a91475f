// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "platform/Fonts.h"
#include "platform/canvas/CanvasWidget.h"
#include "platform/window/Application.h"
#include "platform/window/CaptionRoom.h"
#include "platform/window/OptionGroup.h"
#include "platform/window/WindowLayout.h"
#include "platform/window/WindowStyle.h"

namespace {

void setColours(QWidget* widget, std::optional<Rgb> text, std::optional<Rgb> background)
{
    QPalette palette = widget->palette();
    if (text) {
        palette.setColor(QPalette::WindowText, QColor::fromRgb(*text));
        palette.setColor(QPalette::ButtonText, QColor::fromRgb(*text));
    }
    if (background) {
        const QColor colour = QColor::fromRgb(*background);
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        // On its parent's own colour a control lets the parent paint beneath it. Filling it too
        // would have the toolkit work out again which parts of the window its children cover
        // each time one of them is resized, as a readout is at every movement.
        const QWidget* parent = widget->parentWidget();
        if (!parent || parent->palette().color(QPalette::Window) != colour)
            widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// How long a window manager may take to give a window the whole screen.
constexpr int kWindowManagerTime = 300;

// The window's own widget: tells each change of its size and place.
class LayoutWidget : public QWidget {
public:
    std::function<void()> resized;
    std::function<void()> moved;
    std::function<void()> shown;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (resized)
            resized();
    }
    // A window manager moves the window when it puts its frame round it.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (moved)
            moved();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (shown)
            shown();
    }
};

}  // namespace

struct Window::Layout {
    struct Placed {
        QWidget* widget;
        Rect place;
        FontSpec font;
        Label* fitted;  // an auto-sized label, fitted to its caption after each layout
    };

    Layout(int width, int height) : design(width, height)
    {
        widget.resize(design);
        widget.resized = [this] { layOut(); };
        widget.moved = [this] { fitToNewFrame(); };
        widget.shown = [this] { watchScreen(); };
        auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), &widget);
        QObject::connect(toggle, &QShortcut::activated, [this] { toggleFullScreen(); });
        leave = new QShortcut(QKeySequence(Qt::Key_Escape), &widget);
        leave->setEnabled(false);
        QObject::connect(leave, &QShortcut::activated, [this] { leaveFullScreen(); });
    }

    void layOut()
    {
        at = scaleFor(widget.size(), design, kSmallestFactor);
        if (at.factor != 1 && !style) {
            style = std::make_unique<ScaledStyle>();
            for (const Placed& p : placed)
                p.widget->setStyle(style.get());
        }
        if (style)
            style->setFactor(at.factor);
        for (const Placed& p : placed) {
            QFont font = qtFont(p.font, at.factor);
            font.setBold(p.widget->font().bold());
            p.widget->setFont(font);
            p.widget->setGeometry(withRoomForCaption(*p.widget, ::placed(p.place, at)));
            if (p.fitted)
                p.fitted->setCaption(p.fitted->caption());
        }
        for (const auto& [canvas, place] : canvases)
            canvas->layOut(at.factor, ::placed(place, at));
    }

    // At f = 1 unless the window would not fit the screen's available area with its frame.
    void fit()
    {
        if (fullScreen || widget.isMaximized())
            return;
        QScreen* screen = widget.screen();
        if (!screen)
            return;
        const QSize frame = frameSize();
        fittedFrame = frame;
        const double factor =
            fitFactor(screen->availableGeometry().size() - frame, design, kSmallestFactor);
        widget.resize(QSize(static_cast<int>(std::lround(design.width() * factor)),
                            static_cast<int>(std::lround(design.height() * factor))));
    }

    QSize frameSize() const { return widget.frameGeometry().size() - widget.size(); }

    // The frame is known only once the window manager has put it round the shown window: the
    // window fits again with it, once, and not at every move.
    void fitToNewFrame()
    {
        if (widget.isVisible() && frameSize() != fittedFrame)
            fit();
    }

    // A screen that changes, or a move to another screen, fits the window anew.
    void watchScreen()
    {
        QWindow* window = widget.windowHandle();
        if (!window || watched == window)
            return;
        watched = window;
        QObject::connect(window, &QWindow::screenChanged, &widget, [this](QScreen* screen) {
            followScreen(screen);
            fit();
            layOut();  // the same size on a screen of another pixel ratio
        });
        followScreen(window->screen());
        // The frame is known once the window is shown: with it the window may no longer fit.
        QTimer::singleShot(0, &widget, [this] { fit(); });
    }

    void followScreen(QScreen* screen)
    {
        QObject::disconnect(screenWatch);
        if (screen)
            screenWatch = QObject::connect(screen, &QScreen::availableGeometryChanged, &widget,
                                           [this] { fit(); });
    }

    void toggleFullScreen()
    {
        if (fullScreen) {
            leaveFullScreen();
            return;
        }
        fullScreen = true;
        beforeFullScreen = widget.geometry();
        widget.showFullScreen();
        leave->setEnabled(true);
        if (Application::onWayland())  // the compositor alone sizes it there
            return;
        // Without a window manager nobody else gives the window the whole screen.
        QTimer::singleShot(kWindowManagerTime, &widget, [this] {
            QScreen* screen = widget.screen();
            if (fullScreen && screen && widget.geometry() != screen->geometry())
                widget.setGeometry(screen->geometry());
        });
    }

    void leaveFullScreen()
    {
        if (!fullScreen)
            return;
        fullScreen = false;
        leave->setEnabled(false);
        widget.showNormal();
        // A Wayland compositor gives back the size the window had: a size set meanwhile leaves
        // the toolkit's frame round the window drawn without the controls inside it.
        if (!Application::onWayland())
            widget.setGeometry(beforeFullScreen);
    }

    QSize design;
    LayoutWidget widget;
    LayoutScale at;
    std::vector<Placed> placed;
    std::vector<std::pair<CanvasWidget*, Rect>> canvases;
    std::unique_ptr<ScaledStyle> style;
    QShortcut* leave = nullptr;
    bool fullScreen = false;
    QRect beforeFullScreen;
    QSize fittedFrame;  // the frame with which the window was last fitted
    QWindow* watched = nullptr;
    QMetaObject::Connection screenWatch;
};

Window::Window(int width, int height, Rgb background)
    : layout_(std::make_unique<Layout>(width, height)), options_(std::make_unique<OptionGroup>())
{
    setColours(&layout_->widget, std::nullopt, background);
}

Window::~Window()
{
    // The controls refer to widgets that the window's widget owns.
    controls_.clear();
    canvases_.clear();
    layout_.reset();
}

void Window::setCaption(const std::string& caption)
{
    layout_->widget.setWindowTitle(QString::fromStdString(caption));
}

std::string Window::caption() const { return layout_->widget.windowTitle().toStdString(); }

QWidget* Window::place(QWidget* control, const ControlSpec& design, Label* fitted)
{
    control->setParent(&layout_->widget);
    layout_->placed.push_back({control, design.place, design.font, fitted});
    if (layout_->style)
        control->setStyle(layout_->style.get());
    control->setFont(qtFont(design.font, layout_->at.factor));
    control->setGeometry(withRoomForCaption(*control, ::placed(design.place, layout_->at)));
    setColours(control, design.text, design.background);
    control->show();
    return control;
}

Canvas& Window::addCanvas(int left, int top, int width, int height, Rgb background)
{
    const int border = CanvasWidget::border;
    auto& canvas = *canvases_.emplace_back(
        std::make_unique<Canvas>(width - 2 * border, height - 2 * border, background));
    canvas.widget().setParent(&layout_->widget);
    const Rect design{left, top, width, height};
    layout_->canvases.emplace_back(&canvas.widget(), design);
    canvas.widget().layOut(layout_->at.factor, ::placed(design, layout_->at));
    canvas.widget().show();
    return canvas;
}

Button& Window::addButton(const ControlSpec& design)
{
    auto* button = new QPushButton(QString::fromStdString(design.caption));
    controls_.push_back(std::make_unique<Button>(place(button, design)));
    return static_cast<Button&>(*controls_.back());
}

CheckBox& Window::addCheckBox(const ControlSpec& design)
{
    auto* box = new QCheckBox(QString::fromStdString(design.caption));
    controls_.push_back(std::make_unique<CheckBox>(place(box, design)));
    return static_cast<CheckBox&>(*controls_.back());
}

OptionButton& Window::addOption(const ControlSpec& design)
{
    auto* option = new QRadioButton(QString::fromStdString(design.caption));
    controls_.push_back(std::make_unique<OptionButton>(place(option, design), *options_));
    return static_cast<OptionButton&>(*controls_.back());
}

Label& Window::addLabel(const ControlSpec& design)
{
    auto* text = new QLabel;
    text->setTextFormat(Qt::PlainText);
    text->setText(QString::fromStdString(design.caption));
    text->setAlignment(alignmentOf(design.align));
    auto label = std::make_unique<Label>(text, design.align, design.autoSize);
    place(text, design, design.autoSize ? label.get() : nullptr);
    text->lower();
    if (design.autoSize)
        label->setCaption(design.caption);  // fitted to its caption
    controls_.push_back(std::move(label));
    return static_cast<Label&>(*controls_.back());
}

void Window::setTabOrder(const std::vector<Control*>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(&order[i - 1]->widget(), &order[i]->widget());
}

void Window::show()
{
    layout_->fit();
    layout_->widget.show();
}

void Window::showFullScreen()
{
    layout_->fit();
    layout_->toggleFullScreen();
}

QWidget& Window::widget() { return layout_->widget; }

double Window::factor() const { return layout_->at.factor; }
