// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "platform/canvas/CanvasMarks.h"

// A stretch of the canvas's record: the marks drawn after those of `earlier`, which it shares
// with the contents kept before it, so that a long run of drawing without a clear is kept once.
struct RecordPart {
    std::shared_ptr<const RecordPart> earlier;
    std::vector<CanvasMark> marks;
    std::size_t total = 0;  // the marks of this part and of every earlier one
};

// What the canvas's image holds, kept compactly to be laid down again exactly.
struct CanvasContents {
    QSize size;       // the image's, in device pixels
    qreal scale = 1;  // device pixels per canvas pixel
    // Every row as runs of one colour, compressed; none where the record draws the image.
    QByteArray rows;
    // What drew the image since the last clear; none where the record was lost. Drawn anew
    // on a blank image it gives the image's pixels.
    std::shared_ptr<const RecordPart> record;
    bool recordLost = false;
    int drawWidth = 1;
    bool fillSolid = false;
    int fillColour = 0;
};

// The image's rows as runs, compressed.
QByteArray packRows(const QImage& image);
// An image of `size` with the rows that packRows gave.
QImage unpackRows(const QByteArray& rows, QSize size);

// The record `marks`, sharing with `earlier` the marks it begins with where they are the same.
std::shared_ptr<const RecordPart> keepRecord(std::span<const CanvasMark> marks,
                                             const std::shared_ptr<const RecordPart>& earlier);
// The marks of a record, oldest first.
std::vector<CanvasMark> recordMarks(const RecordPart* record);
