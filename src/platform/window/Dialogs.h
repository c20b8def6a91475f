// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class Window;

// The questions and messages the program puts to the user in dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A text-input dialog with an empty field: the text as typed, or empty text when
    // cancelled. Carriage returns in the prompt break its lines.
    virtual std::string askText(const std::string& title, const std::string& prompt) = 0;
    // A dialog choosing a PDF file to write, offering `suggestedName` in the home folder: the
    // chosen path, ending in ".pdf", or empty text when cancelled.
    virtual std::string askSavePath(const std::string& title, const std::string& suggestedName) = 0;
    // A warning the user confirms.
    virtual void tell(const std::string& title, const std::string& message) = 0;
};

// The toolkit's dialogs, modal over the window. Every text is shown as plain text.
class WindowDialogs final : public Dialogs {
public:
    explicit WindowDialogs(Window& window) : window_(window) {}

    std::string askText(const std::string& title, const std::string& prompt) override;
    std::string askSavePath(const std::string& title, const std::string& suggestedName) override;
    void tell(const std::string& title, const std::string& message) override;

private:
    Window& window_;
};
