// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/Geometry.h"

class Window;

// What a window of reading matter shows: plain text, with its title, font and size in pixels.
struct TextWindowContent {
    std::string title;
    std::string text;
    FontSpec font;
    int width = 0;
    int height = 0;
};

// Opens a window of text beside `owner`: not modal, closed with Esc or its close button. While
// one with the same title is open, it is brought to the front instead.
void showTextWindow(Window& owner, const TextWindowContent& content);
