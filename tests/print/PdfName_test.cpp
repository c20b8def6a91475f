// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDate>
#include <gtest/gtest.h>

#include <string>

#include "print/PdfName.h"

namespace {

// Checks how a person's name and a day become a PDF file name: unsuitable characters and a leading
// dot turn into underscores, long names are cut by bytes, and the date follows.
struct Case {
    std::string name;
    std::string file;
};

TEST(PdfFileName, IsTheNameMadeSafeAndTheDay)
{
    const CalendarDay day{2024, 5, 7};
    const Case cases[] = {
        {"山田花子", "山田花子_2024-05-07.pdf"},
        {" ", " _2024-05-07.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j_2024-05-07.pdf"},
        {"tab\there\nnew", "tab_here_new_2024-05-07.pdf"},
        {".hidden", "_hidden_2024-05-07.pdf"},
        {"..", "_._2024-05-07.pdf"},
        {"😀", "😀_2024-05-07.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdfFileName(c.name, day), c.file) << c.name;
}

TEST(PdfFileName, CutsALongNameAtACharacterBoundary)
{
    std::string kanji;
    for (int i = 0; i < 100; ++i)
        kanji += "漢";  // three bytes each
    // The one-byte "x" shifts the cut off a boundary: 1 + 39 × 3 = 118 bytes fit, and a fortieth
    // character would end at 121. Without it, 40 characters would fill the 120 exactly.
    const std::string file = pdfFileName("x" + kanji, {2024, 12, 31});
    // 120 bytes of "x漢漢…" end inside a character; the whole characters before it stay.
    EXPECT_EQ(file, "x" + kanji.substr(0, 3 * 39) + "_2024-12-31.pdf");
}

TEST(PdfFileName, TodayIsTheLocalDate)
{
    const CalendarDay day = today();
    const QDate local = QDate::currentDate();
    EXPECT_EQ(day.year, local.year());
    EXPECT_EQ(day.month, local.month());
    EXPECT_EQ(day.day, local.day());
}

}  // namespace
