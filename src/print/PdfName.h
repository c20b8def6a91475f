// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The machine's local date.
CalendarDay today();

// The file name offered when the page is saved rather than printed: the pupil's name, made
// safe for common file systems and cut to a sensible length, then the day, as "名前_2024-05-17.pdf".
std::string pdfFileName(const std::string& name, CalendarDay day);
