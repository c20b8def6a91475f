// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "platform/output/FigureFormat.h"

class Window;

// Asks where the figure goes.
class FigureSaveDialog {
public:
    virtual ~FigureSaveDialog() = default;
    // The file chosen in a dialog titled `title` that offers `suggestedName` in the home
    // folder and the file types PNG, SVG and PDF; nothing when cancelled.
    virtual std::optional<FigurePath> askFigurePath(const std::string& title,
                                                    const std::string& suggestedName) = 0;
};

// The toolkit's own file dialog, modal over the window, in Japanese. A name that exists
// already, with the ending the format gives it, is only taken once the user agrees to
// replace the file.
class WindowFigureSaveDialog final : public FigureSaveDialog {
public:
    explicit WindowFigureSaveDialog(Window& window) : window_(window) {}

    std::optional<FigurePath> askFigurePath(const std::string& title,
                                            const std::string& suggestedName) override;

private:
    Window& window_;
};
