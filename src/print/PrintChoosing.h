// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Form1;

// Ctrl+Shift+P: prints as "印刷" does, after the same name dialog, but through the print
// preview and the print dialog, where the printer and the number of copies are chosen. A
// failed print is told as "印刷" tells it; closing the dialog prints nothing.
void printChoosingPrinter(Form1& f);
