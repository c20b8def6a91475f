// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct WindowPage;

enum class ChosenPrint {
    Printed,    // the page went to the printer the user chose
    Cancelled,  // the user closed the dialog without printing
    Failed,     // the printer could not take the page
};

// Shows the page in the toolkit's print preview, modal over the window, from which the user
// opens the print dialog to choose the printer and the number of copies and prints.
// `documentName` names the print job.
ChosenPrint printThroughDialog(const WindowPage& page, const std::string& documentName);
