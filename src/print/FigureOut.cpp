// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FigureOut.h"

#include <cstdio>

#include "figure/Form1.h"
#include "platform/Dialogs.h"
#include "platform/FigureExport.h"
#include "platform/FigureSaveDialog.h"

namespace {

const std::string kSaveTitle = "図を保存";

std::string reasonFor(SaveFailure failure)
{
    switch (failure) {
    case SaveFailure::NoFolder:
        return "保存先のフォルダーがありません。";
    case SaveFailure::ReadOnly:
        return "このフォルダーには書き込めません。";
    case SaveFailure::NotWritten:
    case SaveFailure::None:
        break;
    }
    return "ファイルを最後まで書き込めませんでした。ディスクがいっぱいかもしれません。";
}

std::string failureMessage(const std::string& path, SaveFailure failure)
{
    return "図を保存できませんでした。\r" + path + "\r" + reasonFor(failure)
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
    const SaveFailure failure = saveFigure(f.gamen, *file);
    if (failure != SaveFailure::None)
        dialogs.tell(kSaveTitle, failureMessage(file->path, failure));
}

std::string figureFileName(CalendarDay day)
{
    char date[32];
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d.png", day.year, day.month, day.day);
    return "円周角" + std::string(date);
}
