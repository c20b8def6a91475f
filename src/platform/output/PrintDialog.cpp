// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/PrintDialog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/Language.h"
#include "platform/output/PagePainting.h"
#include "platform/output/Printer.h"
#include "platform/window/Window.h"

ChosenPrint printThroughDialog(const WindowPage& page, const std::string& documentName)
{
    QPrinter printer;
    printer.setDocName(QString::fromStdString(documentName));
    QPrintPreviewDialog preview(&printer, &page.window.widget());
    preview.setWindowTitle(QString::fromStdString(translated("Dialogs", "印刷プレビュー")));
    // The preview paints the page for itself, and once more for the printer when the user
    // prints: what that last paint gave is the outcome.
    PrintOutcome painted = PrintOutcome::Failed;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* target) { painted = printPage(*target, page); });
    if (preview.exec() != QDialog::Accepted)
        return ChosenPrint::Cancelled;
    return painted == PrintOutcome::Printed ? ChosenPrint::Printed : ChosenPrint::Failed;
}
