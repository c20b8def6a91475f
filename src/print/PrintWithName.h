// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Dialogs;
class PagePrinter;
struct Form1;

// "印刷": asks for the pupil's name, writes it into Label7 and prints the window on one
// landscape page of the default printer. Without a default printer the page can be saved as a
// PDF file instead; a failure is told in a message. The canvas is left as it is.
void Command6_Click(Form1& f);
// The same with the dialogs and the printer given.
void Command6_Click(Form1& f, Dialogs& dialogs, PagePrinter& printer);
