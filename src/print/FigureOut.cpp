// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FigureOut.h"

#include <cstdio>

#include "figure/Form1.h"
#include "platform/output/FigureExport.h"
#include "platform/output/FigureSaveDialog.h"
#include "platform/window/Dialogs.h"

namespace {

const std::string kSaveTitle = "図を保存";

std::string failureMessage(const std::string& path, const std::string& reason)
{
    return "図を保存できませんでした。\r" + path + "\r" + reason
        + "\r図はそのまま残っています。保存する場所を変えて、もう一度保存してください。";
}

}  // namespace

void copyFigure(Form1& f) { copyToClipboard(f.gamen); }

void saveFigureAs(Form1& f)
{
    WindowFigureSaveDialog ask(f.window);
    WindowDialogs dialogs(f.window);
    saveFigureAs(f, ask, dialogs);
}

void saveFigureAs(Form1& f, FigureSaveDialog& ask, Dialogs& dialogs)
{
    const std::optional<FigurePath> file = ask.askFigurePath(kSaveTitle, figureFileName(today()));
    if (!file)
        return;
    const FileOutcome outcome = saveFigure(f.gamen, *file);
    if (!outcome.written)
        dialogs.tell(kSaveTitle, failureMessage(file->path, outcome.reason));
}

std::string figureFileName(CalendarDay day)
{
    char date[32];
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d.png", day.year, day.month, day.day);
    return "円周角" + std::string(date);
}
