// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRgb>
#include <vector>

#include "platform/canvas/repaint/BatchFills.h"
#include "platform/canvas/repaint/ImageRows.h"

// What the last batch's fills left on the image, as the screen goes on showing it after a
// clear: when the next batch fills much the same again (the band while A moves), only the
// pixels that changed are repainted, not all of the band.
//
// A clear reads the pixels along the recorded runs before it wipes them; the next batch,
// settled, compares the image with them. Where no batch follows before the screen is
// repainted, the wiped runs are told as they are.
class ShownFills {
public:
    using Run = BatchFills::Run;

    // The runs a batch's fills left in a colour, disjoint and in any order, recorded in
    // place of the last.
    void record(const std::vector<Run>& runs);
    // Row after row, each row's from the left.
    const std::vector<Run>& recorded() const { return recorded_; }

    // Wipes the image along the recorded runs to `background`, keeping what it held there:
    // what the screen shows, or will repaint anyway. The record is dropped. A record is only
    // made once the wiped runs before it were told (`changes`), so the runs kept here never
    // overlap.
    void wipe(const ImageRows& image, QRgb background);
    bool wiped() const { return !shown_.empty(); }
    // The pixels the screen shows otherwise than `image` now holds them: the wiped ones that
    // hold another colour, and the recorded ones where nothing was wiped. The wiped runs are
    // forgotten.
    void changes(const ImageRows& image, std::vector<Run>& changed);
    // The wiped runs themselves, forgotten.
    void takeWiped(std::vector<Run>& runs);

    void forget();

private:
    struct Shown {
        int y, left, right;
        QRgb colour;
    };
    std::vector<Run> recorded_;
    std::vector<Shown> shown_;  // in row order, each row's from the left
    std::vector<int> rowStart_;
};
