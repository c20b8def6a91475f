// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Palette.h"

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QRgb colour;
};

// Every colour group alike, active, inactive and disabled, but for what follows.
constexpr RoleColour enabled[] = {
    {QPalette::WindowText, 0xFF000000},      {QPalette::Button, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF},           {QPalette::Midlight, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F},            {QPalette::Mid, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000},            {QPalette::BrightText, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000},      {QPalette::Base, 0xFFFFFFFF},
    {QPalette::Window, 0xFFEFEFEF},          {QPalette::Shadow, 0xFF767676},
    {QPalette::Highlight, 0xFF308CC6},       {QPalette::HighlightedText, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF},            {QPalette::LinkVisited, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7},   {QPalette::NoRole, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC},     {QPalette::ToolTipText, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000},
};

// A disabled control greys its text and its edges.
constexpr RoleColour disabled[] = {
    {QPalette::WindowText, 0xFFBEBEBE}, {QPalette::Text, 0xFFBEBEBE},
    {QPalette::ButtonText, 0xFFBEBEBE}, {QPalette::Base, 0xFFEFEFEF},
    {QPalette::Dark, 0xFFBEBEBE},       {QPalette::Shadow, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF919191},
};

}  // namespace

QPalette windowPalette()
{
    QPalette palette;
    for (const RoleColour& c : enabled)
        palette.setColor(c.role, QColor::fromRgba(c.colour));
    for (const RoleColour& c : disabled)
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.colour));
    return palette;
}
