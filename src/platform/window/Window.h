// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/window/Controls.h"

class QWidget;
class OptionGroup;

// The program's one window: controls at fixed places of a layout drawn up in the window's own
// pixels, shown as one at a factor f. f follows the window's size (the largest at which the
// whole layout fits, centred, never below `kSmallestFactor`); the window starts at f = 1
// unless that does not fit its screen's available area with the window manager's frame. F11
// switches full screen on and off, Esc leaves it.
class Window {
public:
    static constexpr double kSmallestFactor = 0.25;

    Window(int width, int height, Rgb background);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setCaption(const std::string& caption);
    std::string caption() const;

    Canvas& addCanvas(int left, int top, int width, int height, Rgb background);
    Button& addButton(const ControlSpec& design);
    CheckBox& addCheckBox(const ControlSpec& design);
    OptionButton& addOption(const ControlSpec& design);
    // Labels lie beneath the other controls.
    Label& addLabel(const ControlSpec& design);

    // The order in which Tab moves the keyboard focus through the controls.
    void setTabOrder(const std::vector<Control*>& order);

    void show();
    // Shows the window full screen, as F11 does; Esc brings it back at its own size.
    void showFullScreen();
    QWidget& widget();

    // The factor at which the layout is shown now.
    double factor() const;

private:
    QWidget* place(QWidget* control, const ControlSpec& design, Label* fitted = nullptr);

    struct Layout;
    std::unique_ptr<Layout> layout_;
    std::unique_ptr<OptionGroup> options_;
    std::deque<std::unique_ptr<Control>> controls_;
    std::deque<std::unique_ptr<Canvas>> canvases_;
};
