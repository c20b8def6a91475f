// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class Dialogs;
class PagePrinter;
struct Form1;

// "印刷": asks for the pupil's name, writes it into Label7 and prints the window on one
// landscape page of the default printer. Without a default printer the page can be saved as a
// PDF file instead; a failure is told in a message. The canvas is left as it is.
void Command6_Click(Form1& f);
// The same with the dialogs and the printer given.
void Command6_Click(Form1& f, Dialogs& dialogs, PagePrinter& printer);

// The name dialog of "印刷": the name as typed, also written into Label7, or empty text when
// none was given, and Label7 left as it was.
std::string askPupilName(Form1& f, Dialogs& dialogs);
// The name the print system shows for the job, whichever way it was printed.
std::string printJobName();
// The message that a print failed and the figure is still there.
void tellPrintFailed(Dialogs& dialogs);
