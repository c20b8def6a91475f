// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Colour.h"
#include "platform/Geometry.h"

class QWidget;
class OptionGroup;

enum class Align { Left, Centre, Right };

// How a control is made: its caption, place and size on the window, font and colours
// (the toolkit's own colours where none is given).
struct ControlSpec {
    std::string caption;
    Rect place;
    FontSpec font;
    std::optional<Rgb> text;
    std::optional<Rgb> background;
    Align align = Align::Left;
    bool autoSize = false;  // labels only
};

// What every control of the window has. A disabled control ignores the user, never the program.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    void setEnabled(bool enabled);
    bool enabled() const;
    void setVisible(bool visible);
    bool visible() const;
    std::string caption() const;
    // What a screen reader announces for the control; its caption unless set.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);
    // A decoration that screen readers do not list: another control's name tells what it shows.
    void hideFromScreenReaders();

    QWidget& widget() const { return *widget_; }

protected:
    explicit Control(QWidget* widget) : widget_(widget) {}

private:
    QWidget* widget_;
};

class Button : public Control {
public:
    explicit Button(QWidget* widget);
    void setBold(bool bold);
    bool bold() const;
    void onClick(std::function<void()> handler) { handler_ = std::move(handler); }
    // A click by the user: ignored while disabled.
    void click();

private:
    std::function<void()> handler_;
};

// Assigning a different value runs the click handler before the assignment returns.
class CheckBox : public Control {
public:
    explicit CheckBox(QWidget* widget);
    int value() const { return value_; }
    bool ticked() const { return value_ != 0; }
    void setValue(int value);
    // Takes the value without running the click handler: the box is brought back as it was,
    // with what its handler did then.
    void restore(int value);
    void onClick(std::function<void()> handler) { handler_ = std::move(handler); }
    // A click by the user: ignored while disabled; toggles the tick.
    void click();

private:
    void takeValue(int value);
    int value_ = 0;
    std::function<void()> handler_;
};

// All option buttons of the window form one group: selecting one deselects the others.
// Selecting, also one already selected, runs the click handler before returning.
class OptionButton : public Control {
public:
    OptionButton(QWidget* widget, OptionGroup& group);
    bool selected() const;
    void select();
    void onClick(std::function<void()> handler) { handler_ = std::move(handler); }
    // A click by the user: ignored while disabled.
    void click();

private:
    OptionGroup& group_;
    std::function<void()> handler_;
};

class Label : public Control {
public:
    Label(QWidget* widget, Align align, bool autoSize);
    void setCaption(const std::string& text);

private:
    Align align_;
    bool autoSize_;
    // The sizes that fit the texts it showed, in its present font: a readout takes the same
    // few hundred texts again and again as a point is dragged to and fro, and the label's own
    // size hint lays its text out anew each time.
    struct FittedSizes;
    std::shared_ptr<FittedSizes> fitted_;
};
