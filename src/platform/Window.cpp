// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "platform/CanvasWidget.h"
#include "platform/Fonts.h"
#include "platform/OptionGroup.h"

namespace {

// Builds the window from Qt widgets and hands out the program's own control objects for them. Each
// add method makes a widget, passes it through `place` for parent, geometry, font and colours, and
// keeps a wrapper in a list; canvases are set up apart. The returned references stay valid until
// the window is destroyed, because the lists hold pointers and drop nothing earlier. Colours left
// unset keep what the widget's palette already has.
void setColours(QWidget* widget, std::optional<Rgb> text, std::optional<Rgb> background)
{
    QPalette palette = widget->palette();
    if (text) {
        palette.setColor(QPalette::WindowText, QColor::fromRgb(*text));
        palette.setColor(QPalette::ButtonText, QColor::fromRgb(*text));
    }
    if (background) {
        palette.setColor(QPalette::Window, QColor::fromRgb(*background));
        palette.setColor(QPalette::Button, QColor::fromRgb(*background));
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
    // Left shares the return after the switch, which also gives the function a result for a value
    // outside the enumeration.
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

Window::Window(int width, int height, Rgb background)
    : widget_(std::make_unique<QWidget>()), options_(std::make_unique<OptionGroup>())
{
    widget_->setFixedSize(width, height);
    setColours(widget_.get(), std::nullopt, background);
}

Window::~Window()
{
    // The controls refer to widgets that the window's widget owns.
    controls_.clear();
    // This runs while the window's widget still lives. The option group, a member, is destroyed
    // only after this body, so it outlasts the option buttons that were given a reference to it.
    canvases_.clear();
    widget_.reset();
}

void Window::setCaption(const std::string& caption)
{
    widget_->setWindowTitle(QString::fromStdString(caption));
}

std::string Window::caption() const { return widget_->windowTitle().toStdString(); }

// The window's widget becomes the control's parent and so its owner, which is why the add methods
// create widgets with a plain `new`.
QWidget* Window::place(QWidget* control, const ControlSpec& design)
{
    control->setParent(widget_.get());
    const Rect& at = design.place;
    control->setGeometry(at.left, at.top, at.width, at.height);
    control->setFont(qtFont(design.font));
    setColours(control, design.text, design.background);
    // Changing the parent hides a widget, so it has to be shown again; it appears on screen once
    // the window itself does.
    control->show();
    return control;
}

Canvas& Window::addCanvas(int left, int top, int width, int height, Rgb background)
{
    const int border = CanvasWidget::border;
    // The given width and height include the border on both sides, while the Canvas is made with
    // the area inside it.
    auto& canvas = *canvases_.emplace_back(
        std::make_unique<Canvas>(width - 2 * border, height - 2 * border, background));
    canvas.widget().setParent(widget_.get());
    canvas.widget().move(left, top);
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
    text->setAlignment(alignmentOf(design.align));
    place(text, design);
    // Lowering puts the label beneath all its present siblings, canvases included, so of two
    // overlapping labels the later one lies underneath.
    text->lower();
    auto label = std::make_unique<Label>(text, design.align, design.autoSize);
    // The caption is set through the wrapper, once the widget has its font and place, and not on
    // the QLabel directly.
    label->setCaption(design.caption);
    controls_.push_back(std::move(label));
    return static_cast<Label&>(*controls_.back());
}

void Window::setTabOrder(const std::vector<Control*>& order)
{
    // Qt takes the order as pairs, so A, B, C is given as A to B, then B to C. An empty list or a
    // single control changes nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(&order[i - 1]->widget(), &order[i]->widget());
}

void Window::show() { widget_->show(); }

QWidget& Window::widget() { return *widget_; }
