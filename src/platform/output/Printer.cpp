// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/Printer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <vector>

#include <cups/cups.h>

#include "platform/Language.h"
#include "platform/canvas/CanvasWidget.h"
#include "platform/output/FlatPainting.h"
#include "platform/output/PagePainting.h"
#include "platform/window/Window.h"

namespace {

// The window's client area as drawing commands. Painting the widgets straight onto a printer
// would go through a bitmap; played back from a recording they stay text and lines. The
// recording is made turned a quarter: the style then paints its buttons as shapes instead of
// laying down the transparent bitmaps it keeps of them for the screen.
QPicture recordWindow(const WindowPage& page)
{
    QPicture picture;
    QPainter recorder(&picture);
    recorder.rotate(90);
    CanvasWidget& canvas = page.canvas.widget();
    canvas.setBlackText(&page.blackLabel);
    page.window.widget().render(&recorder, QPoint(), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    canvas.setBlackText(nullptr);
    recorder.end();
    return picture;
}

// Plays the recording turned back, fitted to the paper and centred on it, flat: what is not
// opaque is laid onto the window's own background.
void paintWindow(QPainter& painter, const QRectF& paper, const QPicture& window,
                 const QWidget& widget, LatinText latin)
{
    const QSizeF size = widget.size();
    const qreal scale = std::min(paper.width() / size.width(), paper.height() / size.height());
    painter.translate(paper.center());
    painter.scale(scale, scale);
    painter.translate(-size.width() / 2, -size.height() / 2);
    painter.rotate(-90);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    playFlat(painter, window, widget.palette().color(QPalette::Window), latin);
}

// Paints the page on `device`, a printer or a PDF writer laid out for it, turned landscape.
template <class PageDevice>
bool paintPage(PageDevice& device, const WindowPage& page, LatinText latin)
{
    const QPicture window = recordWindow(page);
    // At the recording's resolution text keeps its size against the widgets around it.
    device.setResolution(window.logicalDpiY());
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintWindow(painter, QRectF(0, 0, device.width(), device.height()), window,
                page.window.widget(), latin);
    return painter.end();
}

}  // namespace

PrintOutcome printPage(QPrinter& printer, const WindowPage& page)
{
    // What the print system takes may become PostScript on the way to the printer.
    const bool painted = paintPage(printer, page,
                                   printer.outputFormat() == QPrinter::NativeFormat
                                       ? LatinText::Apart
                                       : LatinText::AsPainted);
    const QPrinter::PrinterState state = printer.printerState();
    return painted && state != QPrinter::Error && state != QPrinter::Aborted
        ? PrintOutcome::Printed
        : PrintOutcome::Failed;
}

namespace {

// The page as a PDF document on the paper and within the margins of `layout`; nothing if the
// painting failed.
std::optional<QByteArray> pagePdf(const WindowPage& page, const QPageLayout& layout,
                                  const std::string& title, LatinText latin)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(QString::fromStdString(title));
    writer.setPageLayout(layout);
    if (!paintPage(writer, page, latin))
        return std::nullopt;
    return pdf.data();
}

// The print system's client library, loaded on the first print: with its encryption and
// network libraries it is a tenth of the memory of a window that never prints.
struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;

    static const CupsLibrary& get()
    {
        static const CupsLibrary library;
        return library;
    }
    bool loaded() const
    {
        return getNamedDest && freeDests && createJob && startDocument && writeRequestData
            && finishDocument && cancelJob;
    }

private:
    CupsLibrary()
    {
        void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!cups)
            return;
        const auto load = [cups](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                dlsym(cups, name));
        };
        load(getNamedDest, "cupsGetNamedDest");
        load(freeDests, "cupsFreeDests");
        load(createJob, "cupsCreateJob");
        load(startDocument, "cupsStartDocument");
        load(writeRequestData, "cupsWriteRequestData");
        load(finishDocument, "cupsFinishDocument");
        load(cancelJob, "cupsCancelJob2");
    }
};

// Ghostscript's PostScript of a page keeps the glyphs of Japanese text but forgets which
// characters they are; poppler's keeps them, so that a page printed into a file can be
// searched. Print systems that take the PDF as it is ignore the option.
cups_option_t kRenderer{const_cast<char*>("pdftops-renderer"), const_cast<char*>("pdftocairo")};

// The job's options: the destination's own, as the system's `lp` gives them, and ours.
std::vector<cups_option_t> jobOptions(const cups_dest_t& dest)
{
    std::vector<cups_option_t> options{kRenderer};
    for (int i = 0; i < dest.num_options; ++i) {
        if (std::strcmp(dest.options[i].name, kRenderer.name) != 0)
            options.push_back(dest.options[i]);
    }
    return options;
}

// Hands `pdf` to the print system as one job for `destination` ("queue" or "queue/instance"):
// true only once the server has taken the whole document. The toolkit's own hand-over does
// not tell whether the server took the job at all.
bool submit(const QString& destination, const std::string& title, const QByteArray& pdf)
{
    const CupsLibrary& cups = CupsLibrary::get();
    if (!cups.loaded())
        return false;
    const QByteArray queue = destination.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = destination.section(u'/', 1).toLocal8Bit();
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return false;
    std::vector<cups_option_t> options = jobOptions(*dest);
    const int job = cups.createJob(CUPS_HTTP_DEFAULT, queue.constData(), title.c_str(),
                                   static_cast<int>(options.size()), options.data());
    cups.freeDests(1, dest);
    if (job == 0)
        return false;
    const bool started = cups.startDocument(CUPS_HTTP_DEFAULT, queue.constData(), job,
                                            title.c_str(), CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE;
    const bool written = started
        && cups.writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                 static_cast<std::size_t>(pdf.size()))
            == HTTP_STATUS_CONTINUE;
    // A started document is always finished: only then does the server give its answer.
    const bool taken =
        started && cups.finishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
    if (written && taken)
        return true;
    cups.cancelJob(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return false;
}

}  // namespace

PrintOutcome PrintSystem::printOnDefaultPrinter(const WindowPage& page)
{
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull())
        return PrintOutcome::NoPrinter;
    // The destination's paper and margins, as the toolkit knows them.
    const QPageLayout layout = QPrinter(destination).pageLayout();
    // The print system may make PostScript of the page on the way to the printer.
    const std::optional<QByteArray> pdf = pagePdf(page, layout, documentName_, LatinText::Apart);
    if (!pdf)
        return PrintOutcome::Failed;
    if (beforeHandOver_)
        beforeHandOver_();
    return submit(destination.printerName(), documentName_, *pdf) ? PrintOutcome::Printed
                                                                 : PrintOutcome::Failed;
}

FileOutcome PrintSystem::saveAsPdf(const WindowPage& page, const std::string& path)
{
    // A4, the paper of the classrooms the window is made for.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const std::optional<QByteArray> pdf = pagePdf(page, a4, documentName_, LatinText::AsPainted);
    if (!pdf)
        return {false, translated("Saving", "ページを PDF にできませんでした。")};
    return writeWholeFile(path, std::string_view(pdf->constData(), pdf->size()));
}
