// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/ZeroPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Maps anonymous private memory, which the system supplies as zeros, and lays a one-byte-a-pixel
// image over it. The image uses the mapping in place, so the mapping must live as long as the
// image. Handing rows back turns them into a byte range, of which only the whole pages are
// released.
std::size_t pageSize()
{
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

ZeroPages::ZeroPages(std::size_t bytes) : size_(bytes)
{
    // mmap refuses a length of zero, so no bytes means no mapping: `data_` stays null, which the
    // destructor and handBack check for.
    if (bytes == 0)
        return;
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<unsigned char*>(mapped);
}

ZeroPages::~ZeroPages()
{
    if (data_)
        munmap(data_, size_);
}

ZeroPages::ZeroPages(ZeroPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

ZeroPages& ZeroPages::operator=(ZeroPages&& other) noexcept
{
    // The old mapping goes to `other`, whose destructor unmaps it.
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

void ZeroPages::handBack(std::size_t offset, std::size_t length)
{
    const std::size_t page = pageSize();
    const std::size_t end = std::min(size_, offset + length);
    // Rounded inwards, so that bytes outside the range are never dropped: with pages of 4096,
    // offset 100 and length 10000 give 4096 to 8192, one page. The partly covered pages at the
    // ends keep their contents.
    const std::size_t first = (offset + page - 1) / page * page;
    const std::size_t last = end / page * page;
    // The mapping starts on a page, so whole pages inside the bytes are whole pages of it.
    if (data_ && first < last)
        madvise(data_ + first, last - first, MADV_DONTNEED);
}

ZeroMask::ZeroMask(QSize size)
{
    // Rows of whole words, as the toolkit's images have them.
    const int stride = (size.width() + 3) & ~3;
    pages_ = ZeroPages(std::size_t(stride) * std::size_t(size.height()));
    image_ = QImage(pages_.data(), size.width(), size.height(), stride, QImage::Format_Alpha8);
}

void ZeroMask::handBackRows(int top, int bottom)
{
    if (top > bottom)
        return;
    const std::size_t stride = static_cast<std::size_t>(image_.bytesPerLine());
    pages_.handBack(std::size_t(top) * stride, std::size_t(bottom - top + 1) * stride);
}
