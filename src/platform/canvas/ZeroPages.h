// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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
