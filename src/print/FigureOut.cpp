// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/FigureOut.h"

#include <cstdio>

#include "figure/Form1.h"
#include "platform/Language.h"
#include "platform/output/FigureExport.h"
#include "platform/output/FigureSaveDialog.h"
#include "platform/window/Dialogs.h"

namespace {

// Sends the figure on the canvas to the clipboard or to a file. The short saveFigureAs builds
// dialogs on the form's window and hands them to the longer one, which asks for a path, saves
// there and reports a failure. Both the question and the failure message carry this title.
std::string saveTitle() { return translated("Saving", "図を保存"); }

std::string failureMessage(const std::string& path, const std::string& reason)
{
    return filledIn(translated("Saving",
                               "図を保存できませんでした。\r%1\r%2\r"
                               "図はそのまま残っています。保存する場所を変えて、もう一度保存してください。"),
                    {path, reason});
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
    const std::optional<FigurePath> file = ask.askFigurePath(saveTitle(), figureFileName(today()));
    // Without a chosen path nothing is written and no message appears.
    if (!file)
        return;
    const FileOutcome outcome = saveFigure(f.gamen, *file);
    if (!outcome.written)
        dialogs.tell(saveTitle(), failureMessage(file->path, outcome.reason));
}

std::string figureFileName(CalendarDay day)
{
    char date[32];
    // Zero padding keeps names in date order: 5 January 2026 gives "_2026-01-05.png".
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d.png", day.year, day.month, day.day);
    return translated("Saving", "円周角", "the name of a saved figure") + date;
}
