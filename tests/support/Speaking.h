// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/Language.h"

// Speaks a language for one test's span, and Japanese again after it, as the other tests expect.
class Speaking {
public:
    explicit Speaking(const std::string& language) { speak(language); }
    ~Speaking() { speak("ja"); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// A base that speaks English before the fixture after it builds the window, as a locale that
// asks for English has it: `class EnglishWindow : private InEnglish, public WindowTest {};`
struct InEnglish {
    Speaking speaking{"en"};
};
