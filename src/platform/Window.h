// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Controls.h"

class QWidget;
class OptionGroup;

// The program's one window: a fixed client area holding controls at fixed places.
class Window {
public:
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
    QWidget& widget();

private:
    QWidget* place(QWidget* control, const ControlSpec& design);

    std::unique_ptr<QWidget> widget_;
    std::unique_ptr<OptionGroup> options_;
    std::deque<std::unique_ptr<Control>> controls_;
    std::deque<std::unique_ptr<Canvas>> canvases_;
};
