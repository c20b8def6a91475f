// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WindowStyle.h"

#include <cmath>

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (factor_ == 1)
        return value;
    return static_cast<int>(std::lround(value * factor_));
}
