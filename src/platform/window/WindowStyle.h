// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>

// The application's style with every pixel metric (check-box and option-button indicators,
// frames, spacings) times the window's factor; at factor one, the style's own.
class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle() = default;
    void setFactor(double factor) { factor_ = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double factor_ = 1;
};
