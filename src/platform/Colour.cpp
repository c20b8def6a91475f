// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colour.h"

#include <array>

// Looks up a fixed table by the index cast to unsigned, so 17 gives entry 1 and -1 entry 15.
Rgb paletteColour(int index)
{
    static constexpr std::array<Rgb, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return colours[static_cast<unsigned>(index) % colours.size()];
}
