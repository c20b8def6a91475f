// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/output/WholeFile.h"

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
    Printed,    // the print server took the job
    NoPrinter,  // no default printer is configured
    Failed,     // the page did not reach the print server, or the server did not take it
};

// Where pages go.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    virtual PrintOutcome printOnDefaultPrinter(const WindowPage& page) = 0;
    // The page as a PDF file at `path`, written whole or not at all.
    virtual FileOutcome saveAsPdf(const WindowPage& page, const std::string& path) = 0;
};

// The machine's print system: the default printer, or a PDF file. Either way the page is a
// PDF document without transparency, the widgets as text and lines rather than a screenshot,
// so they stay sharp at any resolution, the canvas as a lossless image. A print counts as
// printed only once the print server has taken the whole job; what befalls the job after
// that is not seen here.
class PrintSystem final : public PagePrinter {
public:
    // `documentName` names the print job. `beforeHandOver` runs when the page is painted,
    // just before it goes to the print server; tests take the destination away there.
    explicit PrintSystem(std::string documentName, std::function<void()> beforeHandOver = {})
        : documentName_(std::move(documentName)), beforeHandOver_(std::move(beforeHandOver))
    {
    }

    PrintOutcome printOnDefaultPrinter(const WindowPage& page) override;
    FileOutcome saveAsPdf(const WindowPage& page, const std::string& path) override;

private:
    std::string documentName_;
    std::function<void()> beforeHandOver_;
};
