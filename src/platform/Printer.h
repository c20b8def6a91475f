// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>

class Canvas;
class LabelOverlay;
class Window;

// One page: the whole client area of the window as shown on screen, landscape, scaled to fit
// the page and centred. The page shows `blackLabel`, a label on `canvas`, in black text.
struct WindowPage {
    Window& window;
    Canvas& canvas;
    const LabelOverlay& blackLabel;
};

enum class PrintOutcome {
    Printed,    // the page went to the printer or into the file
    NoPrinter,  // no default printer is configured
    Failed,     // the printer or the file could not take the page
};

// Where pages go.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    virtual PrintOutcome printOnDefaultPrinter(const WindowPage& page) = 0;
    virtual PrintOutcome saveAsPdf(const WindowPage& page, const std::string& path) = 0;
};

// The machine's print system: the default printer, or a PDF file. The widgets reach the page
// as text and lines, not as a screenshot, so they stay sharp at any resolution. A destination
// refusing jobs is a failure; what befalls a job once the print system has taken it is not
// seen here.
class PrintSystem final : public PagePrinter {
public:
    // `documentName` names the print job.
    explicit PrintSystem(std::string documentName) : documentName_(std::move(documentName)) {}

    PrintOutcome printOnDefaultPrinter(const WindowPage& page) override;
    PrintOutcome saveAsPdf(const WindowPage& page, const std::string& path) override;

private:
    std::string documentName_;
};
