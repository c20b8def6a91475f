// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintWithName.h"

#include <string>

#include "figure/Form1.h"
#include "platform/output/Printer.h"
#include "platform/window/Dialogs.h"
#include "print/PdfName.h"

namespace {

const std::string kTitle = "印刷";
// Two carriage returns: the empty line between the two sentences.
const std::string kPrompt = "名前を入力してください。\r\r名前を入力しないと印刷できません。";
const std::string kNoPrinterTitle = "プリンターがありません。PDFファイルとして保存します";
const std::string kPrintFailed =
    "印刷できませんでした。図はそのまま残っています。\r"
    "プリンターの電源や接続、用紙を確かめてから、もう一度印刷してください。";
// The reason goes between the two lines.
const std::string kSaveFailed = "PDFファイルを保存できませんでした。";
const std::string kSaveElsewhere = "保存する場所を変えて、もう一度印刷してください。";

void offerPdf(const std::string& name, const WindowPage& page, Dialogs& dialogs,
              PagePrinter& printer)
{
    const std::string path = dialogs.askSavePath(kNoPrinterTitle, pdfFileName(name, today()));
    if (path.empty())
        return;
    const FileOutcome saved = printer.saveAsPdf(page, path);
    if (!saved.written)
        dialogs.tell(kTitle, kSaveFailed + "\r" + saved.reason + "\r" + kSaveElsewhere);
}

}  // namespace

void Command6_Click(Form1& f)
{
    WindowDialogs dialogs(f.window);
    PrintSystem printer("円周角");
    Command6_Click(f, dialogs, printer);
}

std::string askPupilName(Form1& f, Dialogs& dialogs)
{
    const std::string name = dialogs.askText(kTitle, kPrompt);
    if (!name.empty())
        f.Label7.setCaption("名前：" + name);
    return name;
}

void tellPrintFailed(Dialogs& dialogs) { dialogs.tell(kTitle, kPrintFailed); }

void Command6_Click(Form1& f, Dialogs& dialogs, PagePrinter& printer)
{
    const std::string name = askPupilName(f, dialogs);
    if (name.empty())
        return;
    // The page is painted from the canvas as it stands; nothing of it is kept for later clears.
    const WindowPage page{f.window, f.gamen, f.Label7};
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
