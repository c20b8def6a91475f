// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QPrinter;
struct WindowPage;
enum class PrintOutcome;

// Paints the page on a printer made ready for it, of any kind: a print system's queue, a
// file, a preview.
PrintOutcome printPage(QPrinter& printer, const WindowPage& page);
