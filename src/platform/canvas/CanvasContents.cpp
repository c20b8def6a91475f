// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/CanvasContents.h"

#include <algorithm>
#include <cstdint>

#include "platform/canvas/ContentsCompared.h"
#include "platform/canvas/repaint/Pixels.h"

namespace {

// Packs a canvas image into compressed runs of equal pixels and keeps its marks as a chain of
// shared parts, the newest pointing back to earlier ones. The bytes of this struct are the packed
// format itself, so packing and unpacking must agree on its layout. Successive records share their
// common beginning; comparing, flattening and measuring them all walk the chain from its newest
// part.
struct Run {
    QRgb colour;
    std::uint32_t length;
};

// Packing costs little at the fastest level, and a row of the canvas repeats a few runs.
constexpr int kCompression = 1;

// Whether `marks` begin with the marks of `record`.
bool beginsWith(std::span<const CanvasMark> marks, const RecordPart* record)
{
    if (!record || record->total > marks.size())
        return false;
    for (const RecordPart* part = record; part; part = part->earlier.get()) {
        // A part's total counts the marks up to its own end: with a total of 5 and 2 marks of its
        // own, it begins at index 3.
        const std::size_t first = part->total - part->marks.size();
        if (!std::equal(part->marks.begin(), part->marks.end(), marks.begin() + first))
            return false;
    }
    return true;
}

bool sameRecord(const RecordPart* a, const RecordPart* b)
{
    if (a == b)
        return true;
    if (!a || !b || a->total != b->total)
        return false;
    // With equal totals, beginning with the other record means being equal to it, however the two
    // chains are split into parts.
    return beginsWith(recordMarks(a), b);
}

std::size_t bytesOf(const RecordPart& part)
{
    return sizeof part + part.marks.capacity() * sizeof(CanvasMark);
}

}  // namespace

QByteArray packRows(const QImage& image)
{
    std::vector<Run> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            // A run never crosses into the next row: a row AAABB gives A for 3 and B for 2, even
            // if the next row starts with B.
            const int left = x;
            while (x < image.width() && row[x] == row[left])
                ++x;
            runs.push_back({row[left], static_cast<std::uint32_t>(x - left)});
        }
    }
    return qCompress(reinterpret_cast<const uchar*>(runs.data()),
                     static_cast<qsizetype>(runs.size() * sizeof(Run)), kCompression);
}

QImage unpackRows(const QByteArray& rows, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const QByteArray bytes = qUncompress(rows);
    const auto* run = reinterpret_cast<const Run*>(bytes.constData());
    const Run* const end = run + bytes.size() / qsizetype(sizeof(Run));
    for (int y = 0; y < size.height(); ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::uint32_t* const rowEnd = pixel + size.width();
        for (; pixel < rowEnd && run < end; ++run) {
            // Bounds the write to this row; what is left of a longer run is dropped, not carried
            // over.
            std::uint32_t* const last = std::min(rowEnd, pixel + run->length);
            fillPixels(pixel, last, run->colour);
            pixel = last;
        }
    }
    return image;
}

std::shared_ptr<const RecordPart> keepRecord(std::span<const CanvasMark> marks,
                                             const std::shared_ptr<const RecordPart>& earlier)
{
    if (!beginsWith(marks, earlier.get()))
        return std::make_shared<const RecordPart>(
            RecordPart{nullptr, {marks.begin(), marks.end()}, marks.size()});
    // Nothing was added, so the same part is handed back and sameRecord can answer by comparing
    // pointers.
    if (earlier->total == marks.size())
        return earlier;
    // Only the new marks are copied: after an earlier total of 5, 8 marks give a part that holds 3
    // and has a total of 8.
    return std::make_shared<const RecordPart>(
        RecordPart{earlier, {marks.begin() + std::ptrdiff_t(earlier->total), marks.end()},
                   marks.size()});
}

std::vector<CanvasMark> recordMarks(const RecordPart* record)
{
    std::vector<CanvasMark> marks(record ? record->total : 0);
    // Parts come newest first, but each is copied to its own place, so the marks end up in drawing
    // order.
    for (const RecordPart* part = record; part; part = part->earlier.get())
        std::copy(part->marks.begin(), part->marks.end(),
                  marks.begin() + std::ptrdiff_t(part->total - part->marks.size()));
    return marks;
}

bool sameContents(const CanvasContents& a, const CanvasContents& b)
{
    if (&a == &b)
        return true;
    if (a.drawWidth != b.drawWidth || a.fillSolid != b.fillSolid || a.fillColour != b.fillColour
        || a.recordLost != b.recordLost)
        return false;
    // The same record draws the same image, at any resolution.
    if (!a.recordLost)
        return sameRecord(a.record.get(), b.record.get());
    return a.scale == b.scale && a.size == b.size && a.rows == b.rows;
}

std::size_t uncountedBytes(const CanvasContents& contents,
                           std::unordered_set<const void*>& counted)
{
    std::size_t bytes = 0;
    if (counted.insert(&contents).second)
        bytes += sizeof contents + static_cast<std::size_t>(contents.rows.capacity());
    for (const RecordPart* part = contents.record.get(); part; part = part->earlier.get()) {
        // The walk that counted this part also went on to those before it, so the rest of the
        // chain is already in the set.
        if (!counted.insert(part).second)
            break;
        bytes += bytesOf(*part);
    }
    return bytes;
}
