// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfName.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Bytes of the name kept in the file name; names are cut at a character boundary.
constexpr std::size_t kNameBytes = 120;

bool unsafeInFileName(unsigned char c)
{
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

bool continuesCharacter(unsigned char c) { return (c & 0xC0) == 0x80; }

std::string safeName(const std::string& name)
{
    std::string safe = name.substr(0, kNameBytes);
    if (safe.size() < name.size()) {
        std::size_t end = safe.size();
        while (end > 0 && continuesCharacter(static_cast<unsigned char>(name[end])))
            --end;
        safe.resize(end);
    }
    for (char& c : safe) {
        if (unsafeInFileName(static_cast<unsigned char>(c)))
            c = '_';
    }
    if (!safe.empty() && safe.front() == '.')
        safe.front() = '_';  // a leading dot would hide the file
    return safe;
}

}  // namespace

CalendarDay today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string pdfFileName(const std::string& name, CalendarDay day)
{
    char date[32];
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d.pdf", day.year, day.month, day.day);
    return safeName(name) + date;
}
