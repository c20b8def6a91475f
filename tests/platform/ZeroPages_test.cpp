// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/canvas/ZeroPages.h"

namespace {

// Checks that ZeroPages takes memory from the system page by page on first write and can give
// whole pages back. The tests ask mincore which pages are held and read the bytes to see whether
// they are zero or kept. Sizes are given in pages because the page size depends on the machine.
const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

// Which of the memory's pages the system holds for it.
std::vector<bool> resident(const ZeroPages& memory)
{
    // mincore fills one byte per page, a started page included, hence the rounding up.
    std::vector<unsigned char> held((memory.size() + kPage - 1) / kPage);
    EXPECT_EQ(mincore(memory.data(), memory.size(), held.data()), 0);
    std::vector<bool> pages;
    // Only the lowest bit tells whether the page is held; the others are not defined.
    for (unsigned char h : held)
        pages.push_back((h & 1) != 0);
    return pages;
}

}  // namespace

TEST(ZeroPages, ReadsZeroAndTakesNoPageUntilWritten)
{
    ZeroPages memory(8 * kPage);
    // Asked before the loop below, since reading may bring pages in.
    EXPECT_EQ(resident(memory), std::vector<bool>(8, false));
    for (std::size_t i = 0; i < memory.size(); i += 97)
        EXPECT_EQ(memory.data()[i], 0) << i;
}

// Only the whole pages within the bytes handed back go back, and read as zero again; what
// lies beside them stays as written.
TEST(ZeroPages, HandsBackTheWholePagesWithinTheBytes)
{
    struct Case {
        std::size_t offset, length;
        std::vector<bool> kept;
    };
    // Half a page plus three covers 0.5 to 3.5, so only pages 1 and 2 go back. The last case runs
    // past the end and stops at page 8.
    const Case cases[] = {
        {0, 8 * kPage, {false, false, false, false, false, false, false, false}},
        {kPage / 2, 3 * kPage, {true, false, false, true, true, true, true, true}},
        {2 * kPage, kPage - 1, {true, true, true, true, true, true, true, true}},
        {6 * kPage, 5 * kPage, {true, true, true, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        ZeroPages memory(8 * kPage);
        // Writing every byte makes all pages held, so a page missing later was handed back.
        std::memset(memory.data(), 7, memory.size());
        memory.handBack(c.offset, c.length);
        EXPECT_EQ(resident(memory), c.kept) << c.offset << "+" << c.length;
        for (std::size_t page = 0; page < 8; ++page) {
            const unsigned char expected = c.kept[page] ? 7 : 0;
            EXPECT_EQ(memory.data()[page * kPage], expected) << page;
            EXPECT_EQ(memory.data()[page * kPage + kPage - 1], expected) << page;
        }
    }
}

TEST(ZeroPages, MovesItsMemory)
{
    ZeroPages memory(2 * kPage);
    memory.data()[5] = 3;
    ZeroPages moved(std::move(memory));
    EXPECT_EQ(moved.data()[5], 3);
    EXPECT_EQ(moved.size(), 2 * kPage);
    ZeroPages other;
    other = std::move(moved);
    EXPECT_EQ(other.data()[5], 3);
}
