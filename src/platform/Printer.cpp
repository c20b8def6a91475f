// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printer.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>

#include <cups/cups.h>

#include "platform/CanvasWidget.h"
#include "platform/PagePainting.h"
#include "platform/Window.h"

namespace {

// The window's client area as drawing commands. Painting the widgets straight onto a printer
// would go through a bitmap; played back from a recording they stay text and lines.
QPicture recordWindow(const WindowPage& page)
{
    QPicture picture;
    QPainter recorder(&picture);
    CanvasWidget& canvas = page.canvas.widget();
    canvas.setBlackText(&page.blackLabel);
    page.window.widget().render(&recorder, QPoint(), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    canvas.setBlackText(nullptr);
    recorder.end();
    return picture;
}

// Plays the recording fitted to the paper and centred on it.
void paintWindow(QPainter& painter, const QRectF& paper, const QPicture& window, QSizeF size)
{
    const qreal scale = std::min(paper.width() / size.width(), paper.height() / size.height());
    painter.translate(paper.center());
    painter.scale(scale, scale);
    painter.translate(-size.width() / 2, -size.height() / 2);
    painter.drawPicture(0, 0, window);
}

}  // namespace

PrintOutcome printPage(QPrinter& printer, const WindowPage& page)
{
    const QPicture window = recordWindow(page);
    // At the recording's resolution text keeps its size against the widgets around it.
    printer.setResolution(window.logicalDpiY());
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    paintWindow(painter, QRectF(0, 0, printer.width(), printer.height()), window,
                page.window.widget().size());
    const bool ended = painter.end();
    const QPrinter::PrinterState state = printer.printerState();
    return ended && state != QPrinter::Error && state != QPrinter::Aborted ? PrintOutcome::Printed
                                                                           : PrintOutcome::Failed;
}

namespace {

// The print system's client library, loaded on the first print: with its encryption and
// network libraries it is a tenth of the memory of a window that never prints.
struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    static const CupsLibrary& get()
    {
        static const CupsLibrary library;
        return library;
    }
    bool loaded() const { return getNamedDest && getOption && freeDests; }

private:
    CupsLibrary()
    {
        void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!cups)
            return;
        getNamedDest = reinterpret_cast<decltype(getNamedDest)>(dlsym(cups, "cupsGetNamedDest"));
        getOption = reinterpret_cast<decltype(getOption)>(dlsym(cups, "cupsGetOption"));
        freeDests = reinterpret_cast<decltype(freeDests)>(dlsym(cups, "cupsFreeDests"));
    }
};

// Whether the print system takes jobs for the destination: a queue can be set to refuse them,
// and the toolkit hands a job over without telling whether it was taken. Without the client
// library there is nothing to ask, and the toolkit's own answer stands.
bool acceptsJobs(const QString& destination)
{
    const CupsLibrary& cups = CupsLibrary::get();
    if (!cups.loaded())
        return true;
    cups_dest_t* dest =
        cups.getNamedDest(CUPS_HTTP_DEFAULT, destination.toLocal8Bit().constData(), nullptr);
    if (!dest)
        return false;
    const char* accepting =
        cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::strcmp(accepting, "false") != 0;
    cups.freeDests(1, dest);
    return accepts;
}

}  // namespace

PrintOutcome PrintSystem::printOnDefaultPrinter(const WindowPage& page)
{
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull())
        return PrintOutcome::NoPrinter;
    if (!acceptsJobs(destination.printerName()))
        return PrintOutcome::Failed;
    QPrinter printer(destination);
    printer.setDocName(QString::fromStdString(documentName_));
    return printPage(printer, page);
}

PrintOutcome PrintSystem::saveAsPdf(const WindowPage& page, const std::string& path)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setDocName(QString::fromStdString(documentName_));
    return printPage(printer, page);
}
