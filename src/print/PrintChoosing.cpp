// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintChoosing.h"

#include <string>

#include "figure/Form1.h"
#include "platform/output/PrintDialog.h"
#include "platform/output/Printer.h"
#include "platform/window/Dialogs.h"
#include "print/PrintWithName.h"

// Gets the pupil's name first, as an empty one ends the command, then hands window, canvas and
// Label7 to the print dialog; only ChosenPrint::Failed brings a message.
void printChoosingPrinter(Form1& f)
{
    WindowDialogs dialogs(f.window);
    if (askPupilName(f, dialogs).empty())
        return;
    const WindowPage page{f.window, f.gamen, f.Label7};
    if (printThroughDialog(page, printJobName()) == ChosenPrint::Failed)
        tellPrintFailed(dialogs);
}
