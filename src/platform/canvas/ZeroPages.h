// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <cstddef>

// Memory that reads as zero until written, taken from the system a page at a time as it is
// written, and handed back a page at a time once written over with zeros again: a mask the
// size of the image that outlines are painted on, now and then, here and there, holds the
// memory of the rows they crossed only while it paints them.
class ZeroPages {
public:
    ZeroPages() = default;
    explicit ZeroPages(std::size_t bytes);
    ~ZeroPages();
    ZeroPages(ZeroPages&& other) noexcept;
    ZeroPages& operator=(ZeroPages&& other) noexcept;
    ZeroPages(const ZeroPages&) = delete;
    ZeroPages& operator=(const ZeroPages&) = delete;

    unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    // The bytes from `offset` on, `length` of them, are zero or need not be kept: the whole
    // pages among them go back to the system and read as zero again.
    void handBack(std::size_t offset, std::size_t length);

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A mask of a byte a pixel on zero pages, for painting outlines on: zero until painted, and its
// rows handed back once zero again.
class ZeroMask {
public:
    ZeroMask() = default;
    explicit ZeroMask(QSize size);

    QImage& image() { return image_; }
    // Rows `top` to `bottom` are zero again, or need not be kept.
    void handBackRows(int top, int bottom);

private:
    ZeroPages pages_;  // declared first: it outlives the image that shows it
    QImage image_;
};
