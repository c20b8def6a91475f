// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintWithName.h"

#include <string>

#include "figure/Form1.h"
#include "platform/Language.h"
#include "platform/output/Printer.h"
#include "platform/window/Dialogs.h"
#include "print/PdfName.h"

namespace {

// Prints the window with the pupil's name, or offers a PDF file when there is no printer. The
// short Command6_Click builds the dialogs and the printer and passes them to the longer one, which
// asks for the name, prints and acts on the outcome. The name has to be asked first, because
// askPupilName writes it into Label7, which is part of the page.
std::string title() { return translated("Printing", "印刷"); }

void offerPdf(const std::string& name, const WindowPage& page, Dialogs& dialogs,
              PagePrinter& printer)
{
    const std::string path = dialogs.askSavePath(
        translated("Printing", "プリンターがありません。PDFファイルとして保存します"),
        pdfFileName(name, today()));
    if (path.empty())
        return;
    // Uses the same page that was meant for the printer, so the name is not asked for again.
    const FileOutcome saved = printer.saveAsPdf(page, path);
    if (!saved.written)
        dialogs.tell(title(), filledIn(translated("Printing",
                                                  "PDFファイルを保存できませんでした。\r%1\r"
                                                  "保存する場所を変えて、もう一度印刷してください。"),
                                       {saved.reason}));
}

}  // namespace

void Command6_Click(Form1& f)
{
    WindowDialogs dialogs(f.window);
    PrintSystem printer(printJobName());
    Command6_Click(f, dialogs, printer);
}

std::string printJobName()
{
    return translated("Printing", "円周角", "the name of the print job");
}

std::string askPupilName(Form1& f, Dialogs& dialogs)
{
    // Two carriage returns: the empty line between the two sentences.
    const std::string name = dialogs.askText(
        title(), translated("Printing", "名前を入力してください。\r\r名前を入力しないと印刷できません。"));
    // Set before printing starts and not taken back if the print fails or the PDF offer is
    // declined.
    if (!name.empty())
        f.Label7.setCaption(filledIn(translated("Printing", "名前：%1"), {name}));
    return name;
}

void tellPrintFailed(Dialogs& dialogs)
{
    dialogs.tell(title(), translated("Printing",
                                     "印刷できませんでした。図はそのまま残っています。\r"
                                     "プリンターの電源や接続、用紙を確かめてから、もう一度印刷してください。"));
}

void Command6_Click(Form1& f, Dialogs& dialogs, PagePrinter& printer)
{
    const std::string name = askPupilName(f, dialogs);
    if (name.empty())
        return;
    // The page is painted from the canvas as it stands; nothing of it is kept for later clears.
    const WindowPage page{f.window, f.gamen, f.Label7};
    // Only a missing printer leads to the PDF offer; a print that failed is just reported, and the
    // user can start again.
    switch (printer.printOnDefaultPrinter(page)) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoPrinter:
        offerPdf(name, page, dialogs, printer);
        return;
    case PrintOutcome::Failed:
        tellPrintFailed(dialogs);
        return;
    }
}
