// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

// The rows of a 32-bit image, looked up by their index. The image is made its own once, here:
// QImage::scanLine checks that again for every row, and the repaint walks thousands of rows
// a movement.
class ImageRows {
public:
    explicit ImageRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}

    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};
