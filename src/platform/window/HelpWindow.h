// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/Geometry.h"

class Window;

// What a window of reading matter shows: plain text, with its title, font and size in pixels;
// the lines of the text that are `headings`, in their order, stand out in bold and larger.
struct TextWindowContent {
    std::string title;
    std::string text;
    FontSpec font;
    int width = 0;
    int height = 0;
    std::vector<std::string> headings;
};

// Opens a window of text over the middle of `owner`, frame and all on its screen, smaller
// where the screen is: not modal, closed with Esc or its close button. While one with the same
// title is open, it is brought to the front instead.
void showTextWindow(Window& owner, const TextWindowContent& content);
