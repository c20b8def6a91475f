// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QRect>
#include <vector>

// Where two images of 32-bit pixels and the same size differ within `area`: one rectangle for
// each band of `kDifferenceBandRows` rows that holds a difference, as narrow and as low as the
// differences in it. Rows are compared whole first, which is the common case: most of what is
// drawn again is drawn as it was.
constexpr int kDifferenceBandRows = 16;
void findDifferences(const QImage& now, const QImage& before, const QRect& area,
                     std::vector<QRect>& differences);
